/*
 * Maps one board entry to and from a positional JSON array, where an element's index alone tells
 * which field it is. Writing stops at the first unset optional, so the array's length, four to
 * seven, tells the reader which ones were set.
 */
#include "storage/types/fake_score_save_data.h"

namespace Lorvane::Leaderboard {

using GameFramework::Storage::Json;
using GameFramework::Storage::JsonCodec;

void FakeScoreSaveData::StoredScoreInfo::WriteStored(Json& out) const {
  out = Json::array({id, rank, value, iconType});
  // An avatar without showPrefix is not written, because it would land in slot 4 and be read back
  // as the prefix flag.
  if (!showPrefix) return;
  out.push_back(*showPrefix);
  if (!avatar) return;
  out.push_back(*avatar);
  if (avatarFrame) out.push_back(*avatarFrame);
}

void FakeScoreSaveData::StoredScoreInfo::ReadStored(const Json& in, const std::string& where) {
  if (!in.is_array() || in.size() < 4) JsonCodec::Fail(where, "an array of at least four elements");
  JsonCodec::Read(in[0], id, where + "[0]");
  rank = JsonCodec::ReadInt(in[1], where + "[1]");
  value = JsonCodec::ReadInt(in[2], where + "[2]");
  iconType = JsonCodec::ReadInt(in[3], where + "[3]");
  // Clears what an earlier read left, so a four-element array yields three empty optionals.
  showPrefix.reset();
  avatar.reset();
  avatarFrame.reset();
  if (in.size() > 4) {
    bool b = true;
    JsonCodec::Read(in[4], b, where + "[4]");
    showPrefix = b;
  }
  if (in.size() > 5) avatar = JsonCodec::ReadInt(in[5], where + "[5]");
  if (in.size() > 6) avatarFrame = JsonCodec::ReadInt(in[6], where + "[6]");
}

}  // namespace Lorvane::Leaderboard
