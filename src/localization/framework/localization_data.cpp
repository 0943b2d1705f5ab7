/*
 * Parses a JSON text table into a fresh map and moves it into the output only after the whole
 * input has been walked.
 */
#include "localization/framework/localization_data.h"

#include <nlohmann/json.hpp>

namespace GameFramework::Localization {

bool LocalizationData::TryParse(std::string_view json, LocalizationData& out, std::string* error) {
  auto fail = [error](std::string message) {
    if (error) *error = std::move(message);
    return false;
  };
  const auto root = nlohmann::json::parse(json, nullptr, false);
  if (root.is_discarded()) return fail("not valid JSON");
  if (!root.is_object() || !root.contains("localization") || !root["localization"].is_object())
    return fail("expected {\"localization\": {...}}");
  TextTable texts;
  std::string skipped;
  for (const auto& [key, value] : root["localization"].items()) {
    if (!value.is_string()) {
      skipped += (skipped.empty() ? "" : ", ") + ("\"" + key + "\"");
      continue;
    }
    texts.emplace(key, value.get<std::string>());
  }
  // Skipped entries still end in success, so a caller must judge by the return value and not by
  // whether the error is empty.
  if (error) *error = skipped.empty() ? std::string() : "entries that are not text: " + skipped;
  // Replaces the old texts as a whole; the sprite table is kept.
  out.textMap = std::move(texts);
  return true;
}

}  // namespace GameFramework::Localization
