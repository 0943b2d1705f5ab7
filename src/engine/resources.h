#pragma once
// Packaged resources by path without extension ("Lorvane/Configs/Config"),
// read from the assets folder the build packs. Each kind of resource names
// its file extensions and its reader through ResourceTraits<T>; text assets
// are built in, the drawing layer adds sprites and templates.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async_operation.h"
#include "engine/text_asset.h"
#include "engine/time.h"

namespace Engine {

template <class T>
struct ResourceTraits;

template <>
struct ResourceTraits<TextAsset> {
  static const std::vector<std::string>& Extensions();
  static std::shared_ptr<TextAsset> Read(const std::filesystem::path& file);
};

class Resources {
 public:
  static void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
  static const std::filesystem::path& Root() { return root_; }

  // The file behind a resource path, trying each extension in order; empty
  // when none exists. Paths that climb out of the root ("..", absolute) are refused.
  static std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                      const std::vector<std::string>& extensions);

  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    auto file = Resolve(path, ResourceTraits<T>::Extensions());
    if (!file) return nullptr;
    return ResourceTraits<T>::Read(*file);
  }

  template <class T>
  static bool Exists(std::string_view path) {
    return Resolve(path, ResourceTraits<T>::Extensions()).has_value();
  }

  // A load that completes on the next frame; `asset` is empty when the
  // resource does not exist.
  template <class T>
  class Request : public AsyncOperation {
   public:
    explicit Request(std::shared_ptr<T> a) : asset(std::move(a)), frame_(Time::frameCount()) {}
    bool keepWaiting() const override { return Time::frameCount() <= frame_; }
    std::shared_ptr<T> asset;

   private:
    long frame_;
  };

  template <class T>
  static std::shared_ptr<Request<T>> LoadAsync(std::string_view path) {
    return std::make_shared<Request<T>>(Load<T>(path));
  }

 private:
  static inline std::filesystem::path root_ = "assets";
};

}  // namespace Engine
