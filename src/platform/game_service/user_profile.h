#pragma once
// A player account of the game service. The picture is a file (empty when
// the account has none).
#include <filesystem>
#include <string>

namespace Lorvane::Platform::GameService {

struct UserProfile {
  std::string id;
  std::string userName;
  std::filesystem::path image;
  bool operator==(const UserProfile&) const = default;
};

}  // namespace Lorvane::Platform::GameService
