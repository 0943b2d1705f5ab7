#pragma once
// The JSON properties a template may set on one component or controller
// type, by name. Each entry turns a JSON value into a call on the object:
// a setter, a member field, or a custom function. Values of these kinds are
// understood without help:
//   plain values (see json_value.h);
//   references: Handle<Node>, Node*, Handle<T>, T* for a component type T,
//     and std::vector of them, written as node paths relative to the node
//     ("Options/A", "..", "/Root/Child"); resolved once the whole template is
//     built, and an error when the node or its component is missing;
//   resources: std::shared_ptr<R> for any R with ResourceTraits (sprites,
//     templates, ...), written as resource paths; an error when absent.
// Reference fields are required unless registered as optional; value fields
// are optional (the C++ default stays).
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/bind_context.h"
#include "engine/json_value.h"
#include "engine/node.h"
#include "engine/resources.h"

namespace Engine {

class Component;

// The registered name of a component type, or its C++ name.
std::string TemplateTypeName(const std::type_info& type);
// "sprite", "audio clip": how error messages name a kind of resource.
std::string ResourceKindName(const std::type_info& type);

enum class Need { Default, Required, Optional };

class PropertyTable {
 public:
  using Apply = std::function<std::string(Component&, const nlohmann::json&, BindContext&)>;
  struct Entry {
    Apply apply;
    bool required = false;
  };

  void Add(std::string name, Apply apply, bool required) { entries_[std::move(name)] = {std::move(apply), required}; }
  const Entry* Find(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
  }
  const std::map<std::string, Entry>& entries() const { return entries_; }

 private:
  std::map<std::string, Entry> entries_;
};

namespace detail {

template <class T>
struct RefTraits : std::false_type {};
template <class U>
struct RefTraits<Handle<U>> : std::true_type {
  using Target = U;
  static Handle<U> Make(U* p) { return Handle<U>(p); }
};
template <class U>
struct RefTraits<U*> : std::bool_constant<std::is_base_of_v<Node, U> || std::is_base_of_v<Component, U>> {
  using Target = U;
  static U* Make(U* p) { return p; }
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
  using Item = T;
};

template <class T>
struct IsResource : std::false_type {};
template <class R>
struct IsResource<std::shared_ptr<R>> : std::bool_constant<requires { ResourceTraits<R>::Extensions(); }> {
  using Type = R;
};

template <class T>
struct IsRefVector : std::false_type {};
template <class T, class A>
struct IsRefVector<std::vector<T, A>> : std::bool_constant<RefTraits<T>::value> {};
template <class T>
struct IsResourceVector : std::false_type {};
template <class T, class A>
struct IsResourceVector<std::vector<T, A>> : std::bool_constant<IsResource<T>::value> {};

template <class T>
constexpr bool kIsReference = RefTraits<T>::value || IsRefVector<T>::value;

template <class U>
std::string ResolveOne(const BindContext& ctx, const nlohmann::json& j, U*& out) {
  if (j.is_null()) {
    out = nullptr;
    return {};
  }
  if (!j.is_string()) return "expected a node path";
  const std::string path = j.get<std::string>();
  Node* n = ctx.Resolve(path);
  if (!n) return "no node '" + path + "'";
  if constexpr (std::is_same_v<U, Node>) {
    out = n;
  } else {
    out = n->GetComponent<U>();
    if (!out) return "node '" + path + "' has no " + TemplateTypeName(typeid(U));
  }
  return {};
}

template <class R>
std::string LoadResource(const nlohmann::json& j, std::shared_ptr<R>& out) {
  if (j.is_null()) {
    out = nullptr;
    return {};
  }
  if (!j.is_string()) return "expected a resource path";
  const std::string path = j.get<std::string>();
  auto loaded = Resources::Load<R>(path);
  if (!loaded) return "unknown " + ResourceKindName(typeid(R)) + " '" + path + "'";
  out = std::move(loaded);
  return {};
}

// Reads `j` as a T and hands it to `store` (at once, or once the tree exists
// for references).
template <class T>
std::string Assign(const nlohmann::json& j, BindContext& ctx, std::function<void(T)> store) {
  if constexpr (RefTraits<T>::value) {
    using U = typename RefTraits<T>::Target;
    if (!j.is_null() && !j.is_string()) return "expected a node path";
    ctx.Defer([j, ctx, store = std::move(store)]() -> std::string {
      U* p = nullptr;
      if (auto e = ResolveOne<U>(ctx, j, p); !e.empty()) return e;
      store(RefTraits<T>::Make(p));
      return {};
    });
    return {};
  } else if constexpr (IsRefVector<T>::value) {
    using Item = typename IsVector<T>::Item;
    using U = typename RefTraits<Item>::Target;
    if (!j.is_array()) return "expected a list of node paths";
    ctx.Defer([j, ctx, store = std::move(store)]() -> std::string {
      T items;
      for (std::size_t i = 0; i < j.size(); ++i) {
        U* p = nullptr;
        if (auto e = ResolveOne<U>(ctx, j[i], p); !e.empty()) return "item " + std::to_string(i) + ": " + e;
        items.push_back(RefTraits<Item>::Make(p));
      }
      store(std::move(items));
      return {};
    });
    return {};
  } else if constexpr (IsResource<T>::value) {
    T value;
    if (auto e = LoadResource(j, value); !e.empty()) return e;
    store(std::move(value));
    return {};
  } else if constexpr (IsResourceVector<T>::value) {
    if (!j.is_array()) return "expected a list of resource paths";
    T items(j.size());
    for (std::size_t i = 0; i < j.size(); ++i)
      if (auto e = LoadResource(j[i], items[i]); !e.empty()) return "item " + std::to_string(i) + ": " + e;
    store(std::move(items));
    return {};
  } else {
    static_assert(HasJsonValue<T>::value, "no JsonValue for this property type");
    T value{};
    if (auto e = JsonValue<T>::Read(j, value); !e.empty()) return e;
    store(std::move(value));
    return {};
  }
}

template <class E>
using EnumNames = std::vector<std::pair<std::string, E>>;

template <class E>
std::string ReadEnum(const nlohmann::json& j, const EnumNames<E>& names, E& out) {
  std::string all;
  for (const auto& [n, v] : names) all += (all.empty() ? "" : ", ") + n;
  if (!j.is_string()) return "expected one of " + all;
  const std::string s = j.get<std::string>();
  for (const auto& [n, v] : names)
    if (n == s) {
      out = v;
      return {};
    }
  return "unknown value '" + s + "' (one of " + all + ")";
}

}  // namespace detail

// Fills a PropertyTable for type C with typed entries.
template <class C>
class PropertyBuilder {
 public:
  explicit PropertyBuilder(PropertyTable& table) : table_(&table) {}

  // Through a setter: `.Property("color", &Image::SetColor)`.
  template <class A, class B>
    requires std::is_base_of_v<B, C>
  PropertyBuilder& Property(std::string name, void (B::*setter)(A), Need need = Need::Default) {
    using T = std::remove_cvref_t<A>;
    table_->Add(std::move(name),
                [setter](Component& c, const nlohmann::json& j, BindContext& ctx) {
                  C& self = static_cast<C&>(c);
                  return detail::Assign<T>(j, ctx, [&self, setter](T v) { (self.*setter)(std::move(v)); });
                },
                Required<T>(need));
    return *this;
  }

  // Straight into a member: `.Field("optionButtons", &HomeView::optionButtons)`.
  template <class M, class B>
    requires std::is_base_of_v<B, C>
  PropertyBuilder& Field(std::string name, M B::*member, Need need = Need::Default) {
    table_->Add(std::move(name),
                [member](Component& c, const nlohmann::json& j, BindContext& ctx) {
                  C& self = static_cast<C&>(c);
                  return detail::Assign<M>(j, ctx, [&self, member](M v) { self.*member = std::move(v); });
                },
                Required<M>(need));
    return *this;
  }

  // An enum by name: `.Enum("type", &Image::SetType, {{"Simple", Image::Type::Simple}, ...})`.
  template <class E, class B>
    requires std::is_enum_v<E> && std::is_base_of_v<B, C>
  PropertyBuilder& Enum(std::string name, void (B::*setter)(E), detail::EnumNames<E> names) {
    table_->Add(std::move(name),
                [setter, names = std::move(names)](Component& c, const nlohmann::json& j, BindContext&) {
                  E v{};
                  if (auto e = detail::ReadEnum(j, names, v); !e.empty()) return e;
                  (static_cast<C&>(c).*setter)(v);
                  return std::string{};
                },
                false);
    return *this;
  }
  template <class E, class B>
    requires std::is_enum_v<E> && std::is_base_of_v<B, C>
  PropertyBuilder& EnumField(std::string name, E B::*member, detail::EnumNames<E> names) {
    table_->Add(std::move(name),
                [member, names = std::move(names)](Component& c, const nlohmann::json& j, BindContext&) {
                  E v{};
                  if (auto e = detail::ReadEnum(j, names, v); !e.empty()) return e;
                  static_cast<C&>(c).*member = v;
                  return std::string{};
                },
                false);
    return *this;
  }

  // Anything else: `fn(component, json, context)` returns an error or "".
  PropertyBuilder& Custom(std::string name, std::function<std::string(C&, const nlohmann::json&, BindContext&)> fn,
                          bool required = false) {
    table_->Add(std::move(name),
                [fn = std::move(fn)](Component& c, const nlohmann::json& j, BindContext& ctx) {
                  return fn(static_cast<C&>(c), j, ctx);
                },
                required);
    return *this;
  }

 private:
  template <class T>
  static bool Required(Need need) {
    if (need == Need::Required) return true;
    if (need == Need::Optional) return false;
    return detail::kIsReference<T>;
  }
  PropertyTable* table_;
};

}  // namespace Engine
