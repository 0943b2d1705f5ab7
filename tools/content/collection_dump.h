#pragma once
// The parsed form of a level file as JSON, for people and scripts: chapters,
// levels and questions in file order, each option with its items, the
// answer first.
#include <string>

#include "content/core/collection.h"
#include "frame/shared_types.h"

namespace Lorvane::ContentTool {

class CollectionDump {
 public:
  static std::string ToJson(const Core::Collection& collection, GameFramework::Localization::Language language,
                            GameMode mode);
};

}  // namespace Lorvane::ContentTool
