/*
 * Keeps key state shared by the whole program: a key stays held from press to release, while the
 * down and up edges last until EndFrame.
 */
#include "engine/input.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace Engine {

void Input::PressKey(Key key) {
  if (held_.count(key)) return;
  held_.insert(key);
  down_.insert(key);
}

void Input::ReleaseKey(Key key) {
  // Releasing a key that isn't held records no up edge.
  if (!held_.erase(key)) return;
  up_.insert(key);
}

void Input::EndFrame() {
  down_.clear();
  up_.clear();
  text_.clear();
}

void Input::Reset() {
  EndFrame();
  // EndFrame leaves these two alone; held keys are dropped without an up edge.
  composition_.clear();
  held_.clear();
}

bool Input::KeyFromName(const std::string& raw, Key& out) {
  std::string name = raw;
  // Lowercases "Escape" to "escape"; unsigned char keeps bytes above 127 valid for tolower.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  static const std::vector<std::pair<std::string, Key>> kNames = {
      {"escape", Key::Escape}, {"esc", Key::Escape}, {"back", Key::Back},       {"return", Key::Return},
      {"enter", Key::Return},  {"space", Key::Space}, {"backspace", Key::Backspace}, {"left", Key::Left},
      {"right", Key::Right},   {"up", Key::Up},       {"down", Key::Down},      {"tab", Key::Tab},
      {"f1", Key::F1}};
  for (const auto& [n, k] : kNames)
    if (n == name) {
      out = k;
      return true;
    }
  // An unknown name leaves out unchanged.
  return false;
}

}  // namespace Engine
