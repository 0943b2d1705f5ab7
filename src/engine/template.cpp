/*
 * Turns JSON templates into node trees. Parse and FromJson only store the document; Build creates
 * a sleeping root and lets a Builder walk the JSON, setting rects, components, controllers and
 * children, and pulling in nested templates. Bindings that need other nodes are queued during the
 * walk and run once the tree is complete. Problems are collected in the caller's error list rather
 * than stopping at the first, and a single new one makes Build discard the tree. The Instantiate
 * overloads wrap Build, log its errors and wake the finished root.
 */
#include "engine/template.h"

#include <fstream>
#include <iterator>

#include "engine/bind_context.h"
#include "engine/component_registry.h"
#include "engine/controller_registry.h"
#include "engine/debug.h"
#include "engine/json_value.h"
#include "engine/node.h"

namespace Engine {
namespace {

// Depth starts at 0 for the outer template and grows by one per nested template, so depths 0 to 15
// may nest another and depth 16 may not. A template that includes itself therefore ends in an
// error instead of endless recursion.
constexpr int kMaxNesting = 16;

// JSON has no comments, so keys that start with two slashes are passed over wherever unknown keys
// would be reported.
bool IsComment(const std::string& key) { return key.rfind("//", 0) == 0; }

// One build: the tree under construction, the deferred bindings and the errors.
struct Builder {
  const std::string& templateName;
  std::vector<TemplateError>& errors;
  // Steps queued while properties are applied. They may point at nodes that do not exist yet, so
  // nothing here runs before Fill has returned to Build.
  std::vector<BindContext::Deferred> deferred;
  // Root of the outermost tree, also in the Builder of a nested template, so all bindings get the
  // same root.
  Node* root = nullptr;

  void Error(const std::string& nodePath, const std::string& field, const std::string& message) {
    errors.push_back({templateName, nodePath, field, message});
  }

  void ApplyRect(Node& node, const nlohmann::json& j, const std::string& path) {
    if (!j.is_object()) {
      Error(path, "rect", "expected an object");
      return;
    }
    RectTransform& rt = node.rectTransform();
    // True only if the key is present and readable. A bad value is reported and then treated as
    // absent, so the rect keeps what it had.
    auto read2 = [&](const char* key, Vector2& out) {
      if (!j.contains(key)) return false;
      if (auto e = JsonValue<Vector2>::Read(j.at(key), out); !e.empty()) {
        Error(path, std::string("rect.") + key, e);
        return false;
      }
      return true;
    };
    // This pass only reports misspelt keys. The values are applied below in a fixed order, because
    // the order of keys in the JSON must not change the result.
    for (const auto& [key, value] : j.items()) {
      static const char* kKeys[] = {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "position", "sizeDelta",
                                    "size", "offsetMin", "offsetMax", "scale", "rotation", "stretch"};
      bool known = IsComment(key);
      for (const char* k : kKeys) known = known || key == k;
      if (!known) Error(path, "rect." + key, "unknown rect property");
    }
    Vector2 v;
    // Anchors and pivot first: sizes and positions are relative to them.
    if (j.contains("stretch")) {
      // Handled before the other keys, so explicit anchors, sizes and offsets can still adjust a
      // stretched rect.
      bool stretch = false;
      if (auto e = JsonValue<bool>::Read(j.at("stretch"), stretch); !e.empty())
        Error(path, "rect.stretch", e);
      else if (stretch)
        rt.Stretch();
    }
    if (read2("anchorMin", v)) rt.SetAnchorMin(v);
    if (read2("anchorMax", v)) rt.SetAnchorMax(v);
    if (read2("pivot", v)) rt.SetPivot(v);
    if (read2("sizeDelta", v)) rt.SetSizeDelta(v);
    if (read2("size", v)) rt.SetSize(v);
    if (read2("anchoredPosition", v)) rt.SetAnchoredPosition(v);
    // Another spelling of anchoredPosition; if both are given, this one wins because it is set
    // last.
    if (read2("position", v)) rt.SetAnchoredPosition(v);
    Vector2 omin, omax;
    // Read after size and position, since an offset that is not given is worked out from them.
    const bool hasMin = read2("offsetMin", omin), hasMax = read2("offsetMax", omax);
    if (hasMin || hasMax) {
      // Offsets are the edges' distances from the anchors (left/bottom, right/top).
      const Vector2 sd = rt.sizeDelta(), ap = rt.anchoredPosition(), pv = rt.pivot();
      // The missing edge stays where the current size and position put it. With width 100, pivot
      // 0.5 and position 0, the left edge is 0 - 100 * 0.5 = -50 and the right edge is 50.
      if (!hasMin) omin = {ap.x - sd.x * pv.x, ap.y - sd.y * pv.y};
      if (!hasMax) omax = {ap.x + sd.x * (1 - pv.x), ap.y + sd.y * (1 - pv.y)};
      const Vector2 size = omax - omin;
      rt.SetSizeDelta(size);
      // The position is that of the pivot, so it lies the pivot's fraction of the way from the
      // lower edge to the upper. Edges at 10 and 50 with pivot 0.5 give size 40 and position 10 +
      // 40 * 0.5 = 30.
      rt.SetAnchoredPosition({omin.x + size.x * pv.x, omin.y + size.y * pv.y});
    }
    if (j.contains("scale")) {
      Vector3 s;
      if (auto e = JsonValue<Vector3>::Read(j.at("scale"), s); !e.empty())
        Error(path, "rect.scale", e);
      else
        rt.SetLocalScale(s);
    }
    if (j.contains("rotation")) {
      float r = 0;
      if (auto e = JsonValue<float>::Read(j.at("rotation"), r); !e.empty())
        Error(path, "rect.rotation", e);
      else
        rt.SetLocalRotation(r);
    }
  }

  // Sets every property of `object` (but the keys in `skip`) through `type`'s table.
  void ApplyProperties(Component& component, const TypeRegistry::Type& type, const nlohmann::json& object,
                       Node& node, const std::string& path, std::initializer_list<const char*> skip,
                       const char* unknownWord) {
    // Reports each bad key and goes on, so one build shows all the mistakes in an object.
    for (const auto& [key, value] : object.items()) {
      bool skipped = IsComment(key);
      for (const char* s : skip) skipped = skipped || key == s;
      if (skipped) continue;
      const std::string field = type.name + "." + key;
      const PropertyTable::Entry* entry = type.properties.Find(key);
      if (!entry) {
        Error(path, field, std::string("unknown ") + unknownWord);
        continue;
      }
      // An explicit null counts as unbound for a required property; an optional one passes the
      // null on to its own apply function.
      if (entry->required && value.is_null()) {
        Error(path, field, "not bound");
        continue;
      }
      // The context carries the node, the outer root and the queue, so a property can put off its
      // binding until the tree is complete.
      BindContext ctx(node, *root, deferred, path, field);
      if (auto e = entry->apply(component, value, ctx); !e.empty()) Error(path, field, e);
    }
    // The loop above sees only keys that are present, so required ones that were left out are
    // caught here.
    for (const auto& [key, entry] : type.properties.entries())
      if (entry.required && !object.contains(key)) Error(path, type.name + "." + key, "not bound");
  }

  void ApplyComponents(Node& node, const nlohmann::json& list, const std::string& path) {
    if (!list.is_array()) {
      Error(path, "components", "expected a list");
      return;
    }
    for (const auto& c : list) {
      if (!c.is_object() || !c.contains("type") || !c.at("type").is_string()) {
        Error(path, "components", "each component needs a \"type\"");
        continue;
      }
      const std::string typeName = c.at("type").get<std::string>();
      const TypeRegistry::Type* type = ComponentRegistry::Find(typeName);
      if (!type) {
        Error(path, typeName, "unknown component '" + typeName + "'");
        continue;
      }
      // The component exists before its values are set, but the root is still inactive while this
      // runs.
      Component& component = type->create(node);
      if (c.contains("enabled")) {
        bool enabled = true;
        if (auto e = JsonValue<bool>::Read(c.at("enabled"), enabled); !e.empty())
          Error(path, typeName + ".enabled", e);
        else
          component.SetEnabled(enabled);
      }
      // The two skipped keys were handled above and are not in the type's table; without the skip
      // they would be reported as unknown.
      ApplyProperties(component, *type, c, node, path, {"type", "enabled"}, "property");
    }
  }

  // The caller must have checked that the key "controller" exists, because at() throws when it is
  // missing.
  void ApplyController(Node& node, const nlohmann::json& j, const std::string& path) {
    if (!j.at("controller").is_string()) {
      Error(path, "controller", "expected a class name");
      return;
    }
    const std::string name = j.at("controller").get<std::string>();
    const TypeRegistry::Type* type = ControllerRegistry::Find(name);
    if (!type) {
      Error(path, "controller", "unknown controller '" + name + "'");
      return;
    }
    Component& controller = type->create(node);
    // Stands in when no fields are given, so that ApplyProperties still runs and reports required
    // fields as not bound.
    static const nlohmann::json kNone = nlohmann::json::object();
    const nlohmann::json& fields = j.contains("fields") ? j.at("fields") : kNone;
    if (!fields.is_object()) {
      Error(path, "fields", "expected an object");
      return;
    }
    ApplyProperties(controller, *type, fields, node, path, {}, "field");
  }

  // Fills `node` from `j`. `path` is the node's path from the template root.
  void Fill(Node& node, const nlohmann::json& j, const std::string& path, int depth) {
    if (!j.is_object()) {
      Error(path, "", "a node must be an object");
      return;
    }
    static const char* kKeys[] = {"name", "active", "tag", "rect", "components", "controller", "fields", "children",
                                  "template"};
    for (const auto& [key, value] : j.items()) {
      bool known = IsComment(key);
      for (const char* k : kKeys) known = known || key == k;
      if (!known) Error(path, key, "unknown node key");
    }
    // Comes first so that the keys of this node are applied on top of what the nested template
    // set.
    if (j.contains("template")) Nest(node, j.at("template"), path, depth);
    if (j.contains("tag")) {
      std::string tag;
      if (auto e = JsonValue<std::string>::Read(j.at("tag"), tag); !e.empty())
        Error(path, "tag", e);
      else
        node.SetTag(tag);
    }
    if (j.contains("active")) {
      bool active = true;
      if (auto e = JsonValue<bool>::Read(j.at("active"), active); !e.empty())
        Error(path, "active", e);
      else if (&node != root)  // the root wakes only once the whole tree is built
        node.SetActive(active);
    }
    if (j.contains("rect")) ApplyRect(node, j.at("rect"), path);
    if (j.contains("components")) ApplyComponents(node, j.at("components"), path);
    if (j.contains("controller"))
      ApplyController(node, j, path);
    else if (j.contains("fields"))
      Error(path, "fields", "fields without a controller");
    // Children of a nested template are already in place by now, so the node's own children are
    // added after them.
    if (j.contains("children")) {
      const auto& children = j.at("children");
      if (!children.is_array()) {
        Error(path, "children", "expected a list");
        return;
      }
      for (const auto& c : children) {
        // Used when a child has no name. A child that is not an object also gets this name, and
        // Fill then reports it under a path such as Shop/Node.
        std::string childName = "Node";
        if (c.is_object() && c.contains("name")) {
          if (!c.at("name").is_string()) {
            Error(path, "children", "a child's \"name\" must be a string");
            continue;
          }
          childName = c.at("name").get<std::string>();
        }
        Node& child = node.AddChild(childName);
        // The depth is passed on unchanged: it counts nested templates, not levels of the tree.
        Fill(child, c, path + "/" + childName, depth);
      }
    }
  }

  // Builds another template's tree into `node` (its root's content), before
  // this node's own keys override it.
  void Nest(Node& node, const nlohmann::json& ref, const std::string& path, int depth) {
    if (!ref.is_string()) {
      Error(path, "template", "expected a template path");
      return;
    }
    const std::string other = ref.get<std::string>();
    if (depth >= kMaxNesting) {
      Error(path, "template", "templates nest too deep (a cycle?) at '" + other + "'");
      return;
    }
    auto t = Resources::Load<Template>(other);
    if (!t) {
      Error(path, "template", "unknown template '" + other + "'");
      return;
    }
    // A template whose text failed to parse holds a null value and so ends up here too.
    if (!t->json().is_object()) {
      Error(path, "template", "template '" + other + "' is not a JSON object");
      return;
    }
    // The nested tree's own errors name the nested template.
    Builder inner{t->name(), errors, {}, root};
    // A copy, because the loaded template must stay unchanged while keys are removed.
    nlohmann::json body = t->json();
    // The node was already named by its parent or by Build, and whether it is active is decided by
    // its own keys, not by the nested root's.
    body.erase("name");
    body.erase("active");
    inner.Fill(node, body, path, depth + 1);
    // Bindings of the nested part resolve with the rest, once the whole tree exists.
    for (auto& d : inner.deferred) deferred.push_back({d.nodePath, d.field, std::move(d.step)});
  }
};

}  // namespace

// Does not return null for bad JSON: the message is kept, and Build reports it each time the
// template is used.
std::shared_ptr<Template> Template::Parse(std::string name, std::string_view text) {
  auto t = std::make_shared<Template>();
  t->name_ = std::move(name);
  try {
    t->json_ = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& e) {
    t->parseError_ = std::string("not valid JSON: ") + e.what();
  }
  return t;
}

std::shared_ptr<Template> Template::FromJson(std::string name, nlohmann::json root) {
  auto t = std::make_shared<Template>();
  t->name_ = std::move(name);
  t->json_ = std::move(root);
  return t;
}

std::unique_ptr<Node> Template::Build(std::vector<TemplateError>& errors) const {
  // The caller's list may already hold errors, so success is judged by growth and not by
  // emptiness.
  const std::size_t before = errors.size();
  if (!parseError_.empty()) {
    errors.push_back({name_, "", "", parseError_});
    return nullptr;
  }
  if (!json_.is_object()) {
    errors.push_back({name_, "", "", "the root must be a node object"});
    return nullptr;
  }
  // Without a "name" key the last part of the template's name is used: UI/Shop gives a root called
  // Shop.
  std::string rootName = std::filesystem::path(name_).filename().string();
  if (json_.contains("name")) {
    if (!json_.at("name").is_string()) {
      errors.push_back({name_, "", "name", "expected a string"});
      return nullptr;
    }
    rootName = json_.at("name").get<std::string>();
  }
  auto root = Node::Create(rootName);
  // Asleep until complete: no component wakes before its properties and bindings are set.
  root->SetActive(false);
  Builder build{name_, errors, {}, root.get()};
  build.Fill(*root, json_, rootName, 0);
  // Runs even if Fill reported errors, so binding mistakes appear in the same list.
  for (auto& d : build.deferred)
    if (auto e = d.step(); !e.empty()) errors.push_back({name_, d.nodePath, d.field, e});
  if (errors.size() != before) return nullptr;
  return root;
}

namespace {
// Only a literal false keeps the root asleep; without the key it wakes. Build ignores the value
// for the root, so the Instantiate overloads must ask here.
bool RootActive(const nlohmann::json& j) {
  return !(j.is_object() && j.contains("active") && j.at("active").is_boolean() && !j.at("active").get<bool>());
}
// Starts at `from`, so errors the caller collected earlier are not logged a second time.
void LogAll(const std::vector<TemplateError>& errors, std::size_t from) {
  for (std::size_t i = from; i < errors.size(); ++i) Debug::LogError("Template error: " + errors[i].ToString());
}
}  // namespace

std::unique_ptr<Node> Template::Instantiate(std::vector<TemplateError>& errors) const {
  const std::size_t before = errors.size();
  auto root = Build(errors);
  if (!root) {
    LogAll(errors, before);
    return nullptr;
  }
  // The caller owns this tree, which is awake although it has no parent yet.
  if (RootActive(json_)) root->SetActive(true);
  return root;
}

Node* Template::Instantiate(Node& parent, std::vector<TemplateError>& errors, int index) const {
  const std::size_t before = errors.size();
  auto root = Build(errors);
  if (!root) {
    LogAll(errors, before);
    return nullptr;
  }
  // Attached while still asleep and woken afterwards, so components find their parent in place
  // when they wake. The parent owns the node; the returned pointer is only borrowed.
  Node& placed = parent.AddChild(std::move(root), index);
  if (RootActive(json_)) placed.SetActive(true);
  return &placed;
}

Node* Template::Instantiate(std::string_view path, Node& parent, std::vector<TemplateError>& errors, int index) {
  auto t = Resources::Load<Template>(path);
  if (!t) {
    errors.push_back({std::string(path), "", "", "unknown template"});
    Debug::LogError("Template error: " + errors.back().ToString());
    return nullptr;
  }
  return t->Instantiate(parent, errors, index);
}

std::vector<TemplateError> Template::Validate() const {
  std::vector<TemplateError> errors;
  // Builds the real tree and throws it away at once, so the component and controller types must be
  // registered. The root is not woken and nothing is logged here.
  Build(errors);
  return errors;
}

const std::vector<std::string>& ResourceTraits<Template>::Extensions() {
  static const std::vector<std::string> kExt = {".json"};
  return kExt;
}

std::shared_ptr<Template> ResourceTraits<Template>::Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::error_code ec;
  // The name is the path below the resource root without its extension, with forward slashes:
  // UI/Shop.json becomes UI/Shop. Error messages and the default root name come from it.
  std::filesystem::path rel = std::filesystem::relative(file, Resources::Root(), ec);
  // Falls back to the bare file name when no relative path can be formed.
  if (ec || rel.empty()) rel = file.filename();
  rel.replace_extension();
  return Template::Parse(rel.generic_string(), text);
}

}  // namespace Engine
