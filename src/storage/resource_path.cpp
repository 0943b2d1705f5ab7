/*
 * Names packaged resources as segment arrays that start with a root folder. Most methods list
 * their segments under the normal root directly. The contrast forms pass only the relative
 * segments to Resolve, which lets an installed resolver choose the whole path or else puts the
 * normal root in front.
 */
#include "storage/resource_path.h"

namespace Lorvane::Storage {
namespace {
using GameFramework::Storage::Path;

// Returns a reference to one function-local static, so the setter and Resolve share the same slot,
// and it is constructed on first use even if that happens during another file's static
// initialization.
ResourcePath::ContrastResolver& Resolver() {
  static ResourcePath::ContrastResolver resolver;
  return resolver;
}

ResourcePath::PathArray Resolve(ResourcePath::Language language, bool isLevel, const ResourcePath::PathArray& relative) {
  const std::string base = ResourcePath::normalRoot;
  const std::string contrast = ResourcePath::contrastRoot;
  // The resolver's result is returned as it is, so it must include the root itself; both roots are
  // handed to it for that.
  if (Resolver()) return Resolver()(language, isLevel, base, contrast, relative);
  ResourcePath::PathArray out;
  // One extra place for the root: {"Templates", "View", "Home"} becomes {"Lorvane", "Templates",
  // "View", "Home"}.
  out.reserve(relative.size() + 1);
  out.push_back(base);
  out.insert(out.end(), relative.begin(), relative.end());
  return Path::GetPathArray(std::move(out));
}

// PathArray holds std::string, and a string_view does not convert to one implicitly, so the copy
// is spelled out here.
std::string Name(std::string_view name) { return std::string(name); }
}  // namespace

void ResourcePath::SetContrastResolver(ContrastResolver resolver) { Resolver() = std::move(resolver); }

ResourcePath::PathArray ResourcePath::ConfigPath() {
  return Path::GetPathArray({normalRoot, configFolder, configFileName});
}

// Both branches list the same folders; the contrast one leaves out the root because Resolve adds
// it. English and Normal without contrast give "Lorvane/Levels/English/Normal/Level" once joined.
ResourcePath::PathArray ResourcePath::GetLevelPath(Language language, GameMode mode, bool contrast) {
  if (contrast) return Resolve(language, true, {levelFolder, Name(ToString(language)), Name(ToString(mode)), levelFileName});
  return Path::GetPathArray({normalRoot, levelFolder, Name(ToString(language)), Name(ToString(mode)), levelFileName});
}

ResourcePath::PathArray ResourcePath::GetLocalizationTextPath(Language language) {
  return Path::GetPathArray({normalRoot, localizationFolder, localizationTextFolder, Name(ToString(language))});
}

ResourcePath::PathArray ResourcePath::GetLocalizationSpritePath(Language language) {
  return Path::GetPathArray({normalRoot, localizationFolder, localizationSpriteFolder, Name(ToString(language))});
}

ResourcePath::PathArray ResourcePath::GetBackgroundPath(UI::BackgroundType type) {
  return Path::GetPathArray({normalRoot, templatesFolder, backgroundFolder, Name(UI::ToString(type))});
}

std::string ResourcePath::GetViewName(ViewType type, std::string_view style) {
  std::string name(UI::View::ToString(type));
  // An empty style adds no dash, so Home stays "Home", while Home with style "B" becomes "Home-B".
  if (!style.empty()) {
    name += '-';
    name += style;
  }
  return name;
}

ResourcePath::PathArray ResourcePath::GetViewPath(ViewType type, std::string_view style) {
  return Path::GetPathArray({normalRoot, templatesFolder, viewFolder, GetViewName(type, style)});
}

ResourcePath::PathArray ResourcePath::GetContrastViewPath(ViewType type, std::string_view style) {
  // Views have no language segment, so English only fills the resolver's parameter; a resolver
  // must not take it for the player's language here.
  return Resolve(Language::English, false, {templatesFolder, viewFolder, GetViewName(type, style)});
}

ResourcePath::PathArray ResourcePath::GetGameAreaPath(UI::GameAreaType type) {
  return Path::GetPathArray({normalRoot, gameAreaFolder, Name(UI::ToString(type))});
}

// No mode segment, so all modes share one level file per language.
ResourcePath::PathArray ResourcePath::GetDailyChallengeLevelPath(Language language) {
  return Path::GetPathArray({normalRoot, dailyChallengeLevelFolder, Name(ToString(language)), levelFileName});
}

ResourcePath::PathArray ResourcePath::GetValidCharactersPath() {
  return Path::GetPathArray({normalRoot, profileFolder, validCharactersFileName});
}

ResourcePath::PathArray ResourcePath::GetIdLibPath(Language language) {
  return Path::GetPathArray({normalRoot, profileFolder, idLibFolder, Name(ToString(language))});
}

}  // namespace Lorvane::Storage
