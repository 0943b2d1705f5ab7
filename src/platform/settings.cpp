/*
 * Keeps named settings as text in one process-wide map and converts them when they are looked up.
 * Load merges two JSON files into the map, the defaults first, so a key in the overrides replaces
 * the same key before it. The typed getters go through Find, which asks the environment before the
 * map. Text that does not convert gives the caller's fallback, just as a missing name does.
 */
#include "platform/settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Lorvane::Platform {
namespace {

bool ReadFile(const std::filesystem::path& file, std::map<std::string, std::string, std::less<>>& into,
              std::string* error) {
  std::error_code ec;
  if (file.empty() || !std::filesystem::exists(file, ec)) return true;
  std::ifstream in(file);
  // With exceptions turned off a parse failure comes back as a discarded value, which the next
  // test turns into an error; a valid top-level array fails there too.
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    if (error) *error = file.string() + ": not a JSON object";
    return false;
  }
  // Scalars are stored as text, so 15 becomes "15". Nulls, arrays and nested objects are passed
  // over, leaving an earlier value of that key in place.
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const auto& v = it.value();
    if (v.is_string()) {
      into[it.key()] = v.get<std::string>();
    } else if (v.is_boolean()) {
      into[it.key()] = v.get<bool>() ? "true" : "false";
    } else if (v.is_number()) {
      into[it.key()] = v.dump();
    }
  }
  return true;
}

// Letters are upper-cased and other non-digits become underscores: "ads.host-1" gives
// LORVANE_ADS_HOST_1. Names that differ only in case or punctuation therefore share one variable.
std::string EnvName(std::string_view name) {
  std::string env = "LORVANE_";
  for (char c : name) env += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::toupper(c)) : '_';
  return env;
}

}  // namespace

std::map<std::string, std::string, std::less<>>& Settings::Values() {
  static std::map<std::string, std::string, std::less<>> values;
  return values;
}

bool Settings::Load(const std::filesystem::path& defaultsFile, const std::filesystem::path& overridesFile,
                    std::string* error) {
  // The map is not emptied first, so keys from an earlier Load or Set stay until Clear. The second
  // file is read even when the first fails.
  std::string e1, e2;
  const bool ok1 = ReadFile(defaultsFile, Values(), &e1);
  const bool ok2 = ReadFile(overridesFile, Values(), &e2);
  if (error) *error = e1.empty() ? e2 : (e2.empty() ? e1 : e1 + "; " + e2);
  return ok1 && ok2;
}

void Settings::Clear() { Values().clear(); }

void Settings::Set(std::string name, std::string value) { Values()[std::move(name)] = std::move(value); }

std::optional<std::string> Settings::Find(std::string_view name) {
  if (const char* env = std::getenv(EnvName(name).c_str())) return std::string(env);
  auto it = Values().find(name);
  if (it == Values().end()) return std::nullopt;
  return it->second;
}

std::string Settings::GetString(std::string_view name, std::string_view fallback) {
  auto v = Find(name);
  return v ? *v : std::string(fallback);
}

long Settings::GetInt(std::string_view name, long fallback) {
  auto v = Find(name);
  if (!v) return fallback;
  long out = 0;
  auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
  // The whole text must be a number in range: "12" passes, while "12ms", " 12" and "+12" give the
  // fallback.
  return ec == std::errc() && p == v->data() + v->size() ? out : fallback;
}

double Settings::GetDouble(std::string_view name, double fallback) {
  auto v = Find(name);
  if (!v) return fallback;
  char* end = nullptr;
  const double d = std::strtod(v->c_str(), &end);
  // The last test rejects empty text, where nothing was consumed. Unlike GetInt, leading spaces
  // are accepted here.
  return end && *end == '\0' && end != v->c_str() ? d : fallback;
}

bool Settings::GetBool(std::string_view name, bool fallback) {
  auto v = Find(name);
  if (!v) return fallback;
  std::string s = *v;
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  if (s == "1" || s == "true" || s == "yes" || s == "on") return true;
  if (s == "0" || s == "false" || s == "no" || s == "off") return false;
  return fallback;
}

}  // namespace Lorvane::Platform
