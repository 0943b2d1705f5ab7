#pragma once
// The view loader of screen tests that open real views: a view's shipped
// template when it has one, else (for the plain style) a throw-away dialog
// of that type, so a screen that opens a view not built yet still runs.
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>

#include "engine/resources.h"
#include "engine/template.h"
#include "frame/shared_types.h"
#include "storage/storage_system.h"

namespace TestSupport {

inline bool LoadViewOrStandIn(Lorvane::UI::View::ViewType type, std::string_view style,
                              std::shared_ptr<Engine::Template>& out) {
  if (Lorvane::Storage::StorageSystem::TryLoadView(type, style, out)) return true;
  if (!style.empty()) return false;
  auto popup = Engine::Resources::Load<Engine::Template>("Lorvane/Templates/Test/TestPopup");
  if (!popup) return false;
  nlohmann::json j = popup->json();
  for (auto& c : j["components"])
    if (c["type"] == "ViewElementSettings") c["viewType"] = std::string(Lorvane::UI::View::ToString(type));
  out = Engine::Template::FromJson(std::string(Lorvane::UI::View::ToString(type)), j);
  return true;
}

}  // namespace TestSupport
