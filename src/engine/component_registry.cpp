/*
 * Turns a C++ type into readable text, preferring its registered template name and falling back to
 * the demangled class name.
 */
#include "engine/component_registry.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>

#include "engine/controller_registry.h"

namespace Engine {
namespace {
std::string Demangle(const std::type_info& type) {
  int status = 0;
  // The demangler allocates this buffer with malloc, so free must release it; on failure the raw
  // type name is used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string s = status == 0 && name ? name.get() : type.name();
  if (auto colon = s.rfind("::"); colon != std::string::npos) s = s.substr(colon + 2);
  return s;
}
}  // namespace

std::string TemplateTypeName(const std::type_info& type) {
  // An empty name means unregistered; components are asked before controllers.
  if (auto n = ComponentRegistry::NameOf(type); !n.empty()) return n;
  if (auto n = ControllerRegistry::NameOf(type); !n.empty()) return n;
  return Demangle(type);
}

std::string ResourceKindName(const std::type_info& type) {
  const std::string cls = Demangle(type);
  std::string out;
  for (std::size_t i = 0; i < cls.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(cls[i]);
    // "AudioClip" becomes "audio clip"; the index check prevents a leading space.
    if (std::isupper(c) && i > 0) out += ' ';
    out += static_cast<char>(std::tolower(c));
  }
  return out;
}

}  // namespace Engine
