#pragma once
// Raw bytes of a packaged file (configuration, level data, tables, lists).
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct TextAsset {
  std::string name;
  std::vector<unsigned char> bytes;
  std::string_view text() const { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
};

}  // namespace Engine
