#pragma once
// A view template: a JSON node tree that builds a subtree of nodes with
// their rect transforms, components and properties, and a controller with
// bound fields. One node:
//   {
//     "name": "Play", "active": true, "tag": "",
//     "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//              "anchoredPosition": [0, 0], "sizeDelta": [0, 0], "size": [w, h],
//              "offsetMin": [l, b], "offsetMax": [-r, -t], "scale": 1, "rotation": 0,
//              "stretch": true},
//     "components": [{"type": "Image", "sprite": "Lorvane/Sprites/Button", "color": "#5B4BDB"}],
//     "controller": "HomeViewController",
//     "fields": {"playButton": "Buttons/Play", "optionButtons": ["Options/A", "Options/B"]},
//     "template": "Lorvane/Templates/Common/Row",   (builds that template here, then applies this node's keys)
//     "children": [ ... ]
//   }
// A component's "type" names it (so Image's own type is "imageType") and
// "enabled": false adds it disabled. Keys starting with "//" are comments.
// Names of nodes are their paths' parts: bindings and scripts find them by
// them. Loading is strict: an unknown key,
// component, property, controller, field, sprite or font, a value of the
// wrong shape, or a binding that does not resolve is an error naming the
// template, node path and field. A template with errors builds nothing.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources.h"
#include "engine/template_error.h"

namespace Engine {

class Node;

class Template {
 public:
  // Parses `json`; a syntax error is kept and reported by every build.
  static std::shared_ptr<Template> Parse(std::string name, std::string_view json);
  static std::shared_ptr<Template> FromJson(std::string name, nlohmann::json root);

  // The resource path it was loaded from ("Lorvane/Templates/View/Home").
  const std::string& name() const { return name_; }
  const nlohmann::json& json() const { return json_; }

  // Builds a detached tree; its components wake once the tree is complete
  // and bound. Null, with `errors` filled (and logged), on any error.
  std::unique_ptr<Node> Instantiate(std::vector<TemplateError>& errors) const;
  // Builds under `parent` (at `index` among its children, -1 = last) so the
  // components wake in place. Null on error; nothing is added then.
  Node* Instantiate(Node& parent, std::vector<TemplateError>& errors, int index = -1) const;
  // Loads the template at resource `path` and builds it under `parent`; a
  // missing template is an error like any other. Null on error.
  static Node* Instantiate(std::string_view path, Node& parent, std::vector<TemplateError>& errors,
                           int index = -1);
  // Builds without waking anything and throws the result away: every error,
  // none logged (lint, tests).
  std::vector<TemplateError> Validate() const;

 private:
  std::unique_ptr<Node> Build(std::vector<TemplateError>& errors) const;

  std::string name_;
  nlohmann::json json_;
  std::string parseError_;
};

template <>
struct ResourceTraits<Template> {
  static const std::vector<std::string>& Extensions();
  static std::shared_ptr<Template> Read(const std::filesystem::path& file);
};

}  // namespace Engine
