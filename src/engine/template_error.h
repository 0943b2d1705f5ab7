#pragma once
// One thing wrong with a template, placed exactly: which template, which
// node (path from the template's root, root included) and which field
// ("Image.sprite", "HomeViewController.playButton", "rect.pivot").
#include <string>

namespace Engine {

struct TemplateError {
  std::string templateName;
  std::string nodePath;
  std::string field;
  std::string message;

  // "Lorvane/Templates/View/Home: Home/Buttons/Play: Image.sprite: unknown sprite 'X'"
  std::string ToString() const {
    std::string s = templateName;
    if (!nodePath.empty()) s += ": " + nodePath;
    if (!field.empty()) s += ": " + field;
    return s + ": " + message;
  }
};

}  // namespace Engine
