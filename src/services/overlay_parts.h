#pragma once
// Small builders for the stand-ins' overlays (the simulated video, the
// store's confirmation), which are made in code rather than from templates
// so they work even when the interface's templates are missing.
#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/resources.h"
#include "engine/sprite.h"
#include "engine/text.h"

namespace Lorvane::Services::OverlayParts {

// A missing picture draws as a plain white box rather than nothing.
inline std::shared_ptr<Engine::Sprite> SpriteAt(const char* path) {
  auto sprite = Engine::Resources::Load<Engine::Sprite>(path);
  return sprite ? sprite : Engine::Sprite::White();
}

inline Engine::Node& Place(Engine::Node& parent, const char* name, Engine::Vector2 anchor, Engine::Vector2 position,
                           Engine::Vector2 size) {
  Engine::Node& n = parent.AddChild(name);
  n.rectTransform().SetAnchors(anchor, anchor);
  n.rectTransform().SetAnchoredPosition(position);
  n.rectTransform().SetSizeDelta(size);
  return n;
}

inline Engine::Text& Label(Engine::Node& node, const std::string& text, float size, bool bold,
                           Engine::Color color = Engine::Color::White()) {
  auto& t = node.AddComponent<Engine::Text>();
  t.SetText(text);
  t.SetFontSize(size);
  t.SetBold(bold);
  t.SetColor(color);
  t.SetAlignment(Engine::TextAnchor::MiddleCenter);
  t.SetRaycastTarget(false);
  return t;
}

}  // namespace Lorvane::Services::OverlayParts
