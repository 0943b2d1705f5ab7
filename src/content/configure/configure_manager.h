#pragma once
// Holds the game configuration read at start-up, and reads and writes its
// JSON form: member order as written, enumeration values by member name, the
// feature settings under the empty key "".
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/configure/game_configure.h"

namespace Lorvane::Configure {

class ConfigureManager {
 public:
  // `config` is null when the configuration resource is missing.
  explicit ConfigureManager(std::shared_ptr<const GameConfigure> config = nullptr) : gameConfigure(std::move(config)) {}

  const std::shared_ptr<const GameConfigure>& Config() const { return gameConfigure; }

  // Throws Core::DataError naming the member at fault when the text is not
  // JSON, a member has the wrong type or an enumeration name is unknown.
  // Members that are absent keep their defaults.
  static GameConfigure FromJson(std::string_view json);
  // Indented JSON that FromJson reads back to an equal configuration.
  static std::string ToJson(const GameConfigure& configure);

  // FromJson without the throw: empty, with the reason in `error`.
  static std::optional<GameConfigure> TryFromJson(std::string_view json, std::string& error);
  // The packaged form: Base64 of the enciphered JSON (SafetyUtils, current key).
  static GameConfigure FromPackagedText(std::string_view base64);
  static std::string ToPackagedText(const GameConfigure& configure);

  // The shipped configuration (StorageSystem::LoadGameConfigureText,
  // deciphered and parsed). Null when it is missing or cannot be read, with
  // the reason in `error`: the game cannot be set up without it, so start-up
  // reports the reason and exits instead of going on half-configured.
  static std::shared_ptr<const GameConfigure> LoadGameConfigure(std::string& error);

 private:
  std::shared_ptr<const GameConfigure> gameConfigure;
};

}  // namespace Lorvane::Configure
