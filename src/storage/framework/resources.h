#pragma once
// Packaged, read-only resources addressed by path segments (joined with "/",
// no extension), loaded synchronously or asynchronously.
#include <memory>
#include <string_view>

#include "engine/resources.h"
#include "storage/framework/path.h"

namespace GameFramework::Storage {

class Resources {
 public:
  static constexpr std::string_view ResourceSeparator = "/";

  // `resource` is null when nothing of kind T lives at the path.
  template <class T>
  static bool TryLoadResource(std::shared_ptr<T>& resource, const PathArray& paths) {
    resource = Engine::Resources::Load<T>(Path::GetResourcePath(paths));
    return resource != nullptr;
  }

  // The pending request; its `asset` is null when the resource is missing.
  template <class T>
  static std::shared_ptr<Engine::Resources::Request<T>> LoadResourceAsync(const PathArray& paths) {
    return Engine::Resources::LoadAsync<T>(Path::GetResourcePath(paths));
  }
};

}  // namespace GameFramework::Storage
