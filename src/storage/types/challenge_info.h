#pragma once
// The running daily challenge: today's questions and how far the player got.
#include <optional>
#include <string>
#include <vector>

#include "frame/const_value.h"
#include "frame/shared_types.h"
#include "storage/framework/json_codec.h"

namespace Lorvane::Strategy::DailyChallenge {

struct ChallengeInfo {
  using Language = GameFramework::Localization::Language;

  std::vector<int> questions;  // collection indices in play order
  int currentQuestion = 0;     // index into questions
  int correctCount = 0;
  float time = static_cast<float>(ConstValue::gameTime);  // seconds left on the timer
  // The language the questions were drawn for, so a challenge is never
  // resumed over another language's collection. Records written before it
  // was kept have none and count as the current language's.
  std::optional<Language> language;

  ChallengeInfo() = default;
  explicit ChallengeInfo(std::vector<int> q) : questions(std::move(q)) {}

  // The members every stored challenge has.
  template <class Self, class F>
  static void Members(Self& s, F&& field) {
    field("questions", s.questions);
    field("currentQuestion", s.currentQuestion);
    field("correctCount", s.correctCount);
    field("time", s.time);
  }
  // "language" is written only when known, so a record of a challenge without
  // one reads and writes back exactly as it was stored.
  void WriteStored(GameFramework::Storage::Json& out) const {
    GameFramework::Storage::JsonCodec::WriteObject(out, *this);
    if (language) GameFramework::Storage::JsonCodec::Write(out["language"], *language);
  }
  void ReadStored(const GameFramework::Storage::Json& in, const std::string& where) {
    GameFramework::Storage::JsonCodec::ReadObject(in, *this, where);
    language.reset();
    if (auto it = in.find("language"); it != in.end() && !it->is_null()) {
      Language value{};
      GameFramework::Storage::JsonCodec::Read(*it, value, where.empty() ? std::string("language") : where + ".language");
      language = value;
    }
  }
  bool operator==(const ChallengeInfo&) const = default;
};

}  // namespace Lorvane::Strategy::DailyChallenge
