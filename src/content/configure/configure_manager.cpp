/*
 * Converts the game configuration between its typed form and JSON, plain or packaged. Reading goes
 * from LoadGameConfigure through decryption and parsing to Read, where nested Reader objects walk
 * the document and build the values from the inside out. Write does the reverse with the same
 * member names, so a name changed on one side has to change on the other. Faults travel as
 * exceptions, and the two functions with an error parameter turn them into an empty result and a
 * text.
 */
#include "content/configure/configure_manager.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "content/core/data_error.h"
#include "content/core/safety_utils.h"
#include "storage/resource_path.h"
#include "storage/storage_system.h"

namespace Lorvane::Configure {

namespace {

using Json = nlohmann::ordered_json;
using namespace Configures;
using GameFramework::Localization::Language;
using GameFramework::Localization::LanguageInfo;
using Strategy::DailyReward::DailyRewardType;

// Reads one JSON object, naming the member path in every complaint.
class Reader {
 public:
  // Only the root has an empty path, so its complaint speaks of the document. The JSON is held by
  // reference and must outlive the Reader.
  Reader(const Json& object, std::string path) : object_(object), path_(std::move(path)) {
    if (!object_.is_object()) Fail(path_.empty() ? "the document" : path_, "is not an object");
  }

  // The member, or null when absent (or null: the default stays).
  const Json* Find(const char* key) const {
    auto it = object_.find(key);
    if (it == object_.end() || it->is_null()) return nullptr;
    return &*it;
  }
  // Paths grow with each nested Reader, for example "localization"."language list"[2]."language
  // info".
  std::string PathOf(const char* key) const { return path_.empty() ? Quoted(key) : path_ + "." + Quoted(key); }

  bool Bool(const char* key, bool fallback) const {
    const Json* v = Find(key);
    if (!v) return fallback;
    if (!v->is_boolean()) Fail(PathOf(key), "is not true or false");
    return v->get<bool>();
  }
  int Int(const char* key, int fallback) const {
    const Json* v = Find(key);
    if (!v) return fallback;
    if (!v->is_number_integer()) Fail(PathOf(key), "is not an integer");
    // The library stores parsed non-negative integers as unsigned. They are compared as such
    // first, because converting 18446744073709551615 to long long would give -1 and pass the range
    // check. 3000000000 is above 2147483647 and fails here too.
    if (v->is_number_unsigned() ? v->get<unsigned long long>() > std::numeric_limits<int>::max()
                                : (v->get<long long>() < std::numeric_limits<int>::min() ||
                                   v->get<long long>() > std::numeric_limits<int>::max()))
      Fail(PathOf(key), "is out of range");
    const auto n = v->get<long long>();
    return static_cast<int>(n);
  }
  std::string String(const char* key) const {
    const Json* v = Find(key);
    if (!v) return {};
    if (!v->is_string()) Fail(PathOf(key), "is not a string");
    return v->get<std::string>();
  }
  template <class E, std::size_t N>
  E Enum(const char* key, const GameFramework::EnumNames<E, N>& names, E fallback, const char* typeName) const {
    const Json* v = Find(key);
    if (!v) return fallback;
    if (!v->is_string()) Fail(PathOf(key), std::string("is not the name of a ") + typeName);
    // An absent or null member has already given the fallback; an unknown name is an error instead
    // of a silent default, so a misspelt one is noticed.
    auto parsed = names.Parse(v->get_ref<const std::string&>());
    if (!parsed) Fail(PathOf(key), "\"" + v->get<std::string>() + "\" is not a " + typeName);
    return *parsed;
  }
  template <class T, class F>
  std::vector<T> List(const char* key, F&& readOne) const {
    std::vector<T> out;
    const Json* v = Find(key);
    if (!v) return out;
    // Keeps the order of the document. Each element must be an object: a null inside the list
    // fails in the Reader constructor, whereas a null in place of the list counts as absent and
    // gives an empty one. One bad element ends the whole read.
    if (!v->is_array()) Fail(PathOf(key), "is not a list");
    for (std::size_t i = 0; i < v->size(); ++i)
      out.push_back(readOne(Reader((*v)[i], PathOf(key) + "[" + std::to_string(i) + "]")));
    return out;
  }
  template <class T, class F>
  T Object(const char* key, F&& readOne) const {
    const Json* v = Find(key);
    // An absent object becomes a default T and readOne is not run, so the fallbacks written inside
    // it do not apply.
    if (!v) return T{};
    return readOne(Reader(*v, PathOf(key)));
  }

  [[noreturn]] static void Fail(const std::string& path, const std::string& what) {
    throw Core::DataError("configuration: " + path + " " + what);
  }

 private:
  static std::string Quoted(const char* key) { return std::string("\"") + key + "\""; }
  const Json& object_;
  std::string path_;
};

LanguageInfo ReadLanguageInfo(const Reader& r) {
  return LanguageInfo(r.Bool("enable", false),
                      r.Enum("language", GameFramework::Localization::kLanguageNames, Language::English, "Language"),
                      r.String("english name"), r.String("display name"), r.String("two letter ISO language name"),
                      r.Bool("is right to left", false));
}

LanguageLevelConfigure ReadLevels(const Reader& r) {
  return LanguageLevelConfigure(r.List<LanguageLevelConfigure::GameModeConfigure>("modes", [](const Reader& m) {
    return LanguageLevelConfigure::GameModeConfigure(m.Enum("mode", kGameModeNames, GameMode::Normal, "GameMode"),
                                                     m.Int("count", 0));
  }));
}

GameConfigure Read(const Json& document) {
  // Members are only looked up by name, so unknown ones are ignored and are gone after a later
  // ToJson.
  const Reader root(document, "");
  // The first fault found ends the read, so a document with errors in both localization and
  // purchase reports the localization one.
  auto localization = root.Object<LocalizationConfigure>("localization", [](const Reader& r) {
    return LocalizationConfigure(
        r.Enum("default language", GameFramework::Localization::kLanguageNames, Language::English, "Language"),
        r.List<LanguageConfigure>("language list", [](const Reader& l) {
          return LanguageConfigure(l.Object<LanguageInfo>("language info", ReadLanguageInfo),
                                   l.Object<LanguageLevelConfigure>("language level config", ReadLevels));
        }));
  });
  auto purchase = root.Object<PurchaseConfigure>("purchase", [](const Reader& r) {
    return PurchaseConfigure(r.List<ProductInfo>("product list", [](const Reader& p) {
      return ProductInfo(p.Enum("type", kProductTypeNames, ProductType::RemoveAds, "ProductType"),
                         p.Int("gem count", 0), p.Int("item count", 0));
    }));
  });
  auto strategy = root.Object<StrategyConfigure>("", [](const Reader& r) {
    return StrategyConfigure(r.Object<DailyRewardConfigure>("daily reward", [](const Reader& d) {
      return DailyRewardConfigure(d.Int("reset day", 0), d.List<DailyRewardInfo>("daily reward list", [](const Reader& i) {
        return DailyRewardInfo(
            i.Enum("type", Strategy::DailyReward::kDailyRewardTypeNames, DailyRewardType::Day1, "DailyRewardType"),
            i.Int("day", 0), i.Int("gem count", 0));
      }));
    }));
  });
  return GameConfigure(std::move(localization), std::move(purchase), std::move(strategy));
}

// The counterpart of Reader::Enum: both use the same name table, so a written name parses back to
// its value.
template <class E, std::size_t N>
std::string NameOf(const GameFramework::EnumNames<E, N>& names, E value) {
  return std::string(names.Name(value));
}

Json Write(const GameConfigure& c) {
  // Started as an explicit array because a default Json is null; a configuration without languages
  // then writes [] and not null.
  Json languages = Json::array();
  for (const auto& l : c.Localization().LanguageConfigures()) {
    const auto& info = l.LanguageInfo();
    Json modes = Json::array();
    for (const auto& m : l.LanguageLevelConfig().Modes())
      modes.push_back(Json{{"mode", NameOf(kGameModeNames, m.Mode())}, {"count", m.Count()}});
    // The library makes an object of a braced list whose elements are all pairs starting with a
    // string, which is how these nested lists become objects.
    languages.push_back(Json{
        {"language info",
         Json{{"enable", info.Enable()},
              {"language", NameOf(GameFramework::Localization::kLanguageNames, info.Language())},
              {"english name", info.EnglishName()},
              {"display name", info.DisplayName()},
              {"two letter ISO language name", info.TwoLetterISOLanguageName()},
              {"is right to left", info.IsRightToLeft()}}},
        {"language level config", Json{{"modes", modes}}}});
  }
  Json products = Json::array();
  for (const auto& p : c.Purchase().ProductInfos())
    products.push_back(
        Json{{"type", NameOf(kProductTypeNames, p.Type())}, {"gem count", p.GemCount()}, {"item count", p.ItemCount()}});
  Json steps = Json::array();
  const auto& daily = c.Strategy().DailyReward();
  for (const auto& s : daily.DailyRewardInfos())
    steps.push_back(Json{{"type", NameOf(Strategy::DailyReward::kDailyRewardTypeNames, s.Type())},
                         {"day", s.Day()},
                         {"gem count", s.GemCount()}});
  Json root = Json::object();
  root["localization"] = Json{
      {"default language", NameOf(GameFramework::Localization::kLanguageNames, c.Localization().DefaultLanguage())},
      {"language list", languages}};
  root["purchase"] = Json{{"product list", products}};
  root[""] = Json{{"daily reward", Json{{"reset day", daily.ResetDay()}, {"daily reward list", steps}}}};
  return root;
}

}  // namespace

GameConfigure ConfigureManager::FromJson(std::string_view json) {
  Json document;
  try {
    // Syntax errors are rethrown as DataError so callers meet one type for bad text. Empty input
    // ends here too, since it is not valid JSON.
    document = Json::parse(json.begin(), json.end());
  } catch (const Json::parse_error& e) {
    throw Core::DataError(std::string("configuration is not valid JSON: ") + e.what());
  }
  return Read(document);
}

// Indents by two spaces. dump throws if a string is not valid UTF-8.
std::string ConfigureManager::ToJson(const GameConfigure& configure) { return Write(configure).dump(2); }

std::optional<GameConfigure> ConfigureManager::TryFromJson(std::string_view json, std::string& error) {
  try {
    error.clear();
    return FromJson(json);
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

GameConfigure ConfigureManager::FromPackagedText(std::string_view base64) {
  // The key is read at call time, so it must match the one that was current when the text was
  // packaged.
  return FromJson(Core::SafetyUtils::Decrypt(base64, Core::SafetyUtils::SecretKey()));
}

std::string ConfigureManager::ToPackagedText(const GameConfigure& configure) {
  return Core::SafetyUtils::EncryptToBase64(ToJson(configure), Core::SafetyUtils::SecretKey());
}

std::shared_ptr<const GameConfigure> ConfigureManager::LoadGameConfigure(std::string& error) {
  error.clear();
  const std::string path = GameFramework::Storage::Path::GetResourcePath(Storage::ResourcePath::ConfigPath());
  // A static call, so it works before a StorageSystem object exists, which is when
  // ConstructSystemManager needs it. The path above serves only the messages.
  const auto text = Storage::StorageSystem::LoadGameConfigureText();
  if (!text) {
    error = "the game configuration " + path + " is missing";
    return nullptr;
  }
  try {
    // Failures in decryption, parsing and reading all end in the same null result. If "purchase"
    // holds a list, for instance, the reason ends with: configuration: "purchase" is not an
    // object.
    return std::make_shared<const GameConfigure>(FromPackagedText(*text));
  } catch (const std::exception& e) {
    error = "the game configuration " + path + " could not be read: " + e.what();
    return nullptr;
  }
}

}  // namespace Lorvane::Configure
