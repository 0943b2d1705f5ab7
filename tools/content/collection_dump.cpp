/*
 * Turns a parsed collection into indented JSON text. ToJson walks chapters, levels and questions
 * in order and lets QuestionJson build the object for each question. The objects keep their keys
 * in insertion order, so the order of the assignments here is the order in the output.
 */
#include "collection_dump.h"

#include <nlohmann/json.hpp>

#include "content/core/common_question.h"
#include "content/core/riddles/riddles_question.h"

namespace Lorvane::ContentTool {

namespace {

using Json = nlohmann::ordered_json;

// Tells the question kinds apart by dynamic_cast; one that is neither gives an empty object.
// Image, difficulty and tags appear only when set, a negative difficulty counting as not set.
Json QuestionJson(const Core::Question& question) {
  Json out = Json::object();
  if (const auto* common = dynamic_cast<const Core::CommonQuestion*>(&question)) {
    out["text"] = common->Text();
    out["tip"] = common->Tip();
    if (!common->Image().empty()) out["image"] = common->Image();
    if (common->Difficulty() >= 0) out["difficulty"] = common->Difficulty();
    Json options = Json::array();
    for (const auto& option : common->Options())
      options.push_back(Json{{"answer", option->IsAnswer()}, {"items", option->Items()}});
    out["options"] = std::move(options);
    if (!common->Tags().empty()) out["tags"] = common->Tags();
  } else if (const auto* riddle = dynamic_cast<const Core::Riddles::RiddlesQuestion*>(&question)) {
    out["text"] = riddle->Text();
    out["answer"] = riddle->Answer();
    out["key"] = riddle->Key();
  }
  return out;
}

}  // namespace

std::string CollectionDump::ToJson(const Core::Collection& collection, GameFramework::Localization::Language language,
                                   GameMode mode) {
  Json chapters = Json::array();
  int levelIndex = 0;
  for (const auto& chapter : collection.Chapters()) {
    Json levels = Json::array();
    for (const auto& level : chapter.Levels()) {
      Json questions = Json::array();
      for (const auto& question : level.Questions()) questions.push_back(QuestionJson(*question));
      // The index runs on across chapters, so it is a level's position in the whole file: with
      // four levels in the first chapter, the second starts at 4.
      levels.push_back(Json{{"index", levelIndex++}, {"questions", std::move(questions)}});
    }
    chapters.push_back(Json{{"levels", std::move(levels)}});
  }
  // levelCount is 4 for each chapter rather than the final levelIndex: 3 chapters give 12.
  Json root{{"language", std::string(GameFramework::Localization::ToString(language))},
            {"mode", std::string(ToString(mode))},
            {"levelCount", 4 * static_cast<int>(collection.Chapters().size())},
            {"chapters", std::move(chapters)}};
  // Replace, not throw, on bytes that are not UTF-8: the reader already
  // cleaned deciphered text, but a plain source may not be.
  return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace Lorvane::ContentTool
