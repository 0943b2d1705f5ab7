/*
 * Pins down the text form of stored values in both directions. Dates are formatted and parsed back
 * under a fixed time zone, while a sample record with nested maps, an optional and an inner object
 * is written, read and compared. The sample types list their members in one static function that
 * takes a callback, and the codec uses that list for writing as well as for reading. Two small
 * helpers turn a record into text and text into a record, so the tests compare plain strings or
 * single members. Rejected input must raise a format error whose message begins with the path of
 * the offending member.
 */
#include "storage/framework/json_codec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using Engine::DateTime;
using Engine::DateTimeKind;
using GameFramework::Storage::Json;
using GameFramework::Storage::JsonCodec;
using GameFramework::Storage::StorageFormatError;

namespace {
// Local times need a zone with a known offset; daylight saving shows the
// offset follows the instant, not the current season.
class ZoneGuard {
 public:
  // Copies the old TZ before setenv, because the pointer from getenv may stop being valid once the
  // variable changes. tzset then makes the C library take up the new zone.
  explicit ZoneGuard(const char* tz) {
    if (const char* old = std::getenv("TZ")) saved_ = old, had_ = true;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ZoneGuard() {
    if (had_) {
      setenv("TZ", saved_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::string saved_;
  // Tells a TZ that was set from one that was not, so the destructor removes the variable instead
  // of leaving an empty one behind.
  bool had_ = false;
};
}  // namespace

TEST(JsonCodecDateTime, StoredTextForEachKind) {
  ZoneGuard zone("Europe/Berlin");
  struct Case {
    DateTime value;
    const char* text;
  };
  // A tick is 100 ns, so 1234567 ticks give .1234567 and 10 ticks give .000001: trailing zeros are
  // dropped, and a whole second has no fraction. Utc ends in Z, Local in the zone's offset,
  // Unspecified in nothing.
  const Case cases[] = {
      {DateTime::MinValue(), "0001-01-01T00:00:00"},
      {DateTime::FromCivil(2024, 3, 5, 14, 7, 9, 0, DateTimeKind::Utc), "2024-03-05T14:07:09Z"},
      {DateTime::FromCivil(2024, 3, 5, 14, 7, 9, 0, DateTimeKind::Utc).AddTicks(1234567), "2024-03-05T14:07:09.1234567Z"},
      {DateTime::FromCivil(2024, 3, 5, 14, 7, 9, 500, DateTimeKind::Utc), "2024-03-05T14:07:09.5Z"},
      {DateTime::FromCivil(2024, 3, 5, 14, 7, 9, 0, DateTimeKind::Utc).AddTicks(10), "2024-03-05T14:07:09.000001Z"},
      {DateTime::FromCivil(2024, 1, 15, 8, 0, 0, 0, DateTimeKind::Local), "2024-01-15T08:00:00+01:00"},
      {DateTime::FromCivil(2024, 7, 15, 8, 0, 0, 250, DateTimeKind::Local), "2024-07-15T08:00:00.25+02:00"},
      {DateTime::FromCivil(2024, 7, 15, 23, 59, 59, 0, DateTimeKind::Unspecified), "2024-07-15T23:59:59"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(JsonCodec::FormatDateTime(c.value), c.text);
    const auto back = JsonCodec::ParseDateTime(c.text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Ticks(), c.value.Ticks());
    // The kind comes back from the suffix alone, and equal ticks with another kind would be
    // another moment, so both are compared.
    EXPECT_EQ(back->Kind(), c.value.Kind());
  }
}

TEST(JsonCodecDateTime, WesternOffsetsCarryTheirSign) {
  ZoneGuard zone("America/New_York");
  EXPECT_EQ(JsonCodec::FormatDateTime(DateTime::FromCivil(2024, 1, 15, 8, 0, 0, 0, DateTimeKind::Local)),
            "2024-01-15T08:00:00-05:00");
}

namespace {
struct Inner {
  int a = 1;
  // Starts non-empty so that a reader that appends can be told from one that replaces.
  std::vector<int> list{7, 8};
  // The order of the calls is the order in the written text. Self is const when Dump writes and
  // non-const when Load reads, so one list serves both.
  template <class Self, class F>
  static void Members(Self& s, F&& field) {
    field("a", s.a);
    field("list", s.list);
  }
};
struct Outer {
  bool flag = false;
  int number = 5;
  float seconds = 25;
  std::string text = "default";
  GameFramework::Localization::Language language = GameFramework::Localization::Language::Spanish;
  Engine::DateTime when = Engine::DateTime::MinValue();
  std::map<GameFramework::Localization::Language, std::map<Lorvane::GameMode, int>> byLanguage;
  std::map<int, int> byInt;
  std::optional<std::vector<int>> maybe;
  Inner inner;
  template <class Self, class F>
  static void Members(Self& s, F&& field) {
    field("flag", s.flag);
    field("number", s.number);
    field("seconds", s.seconds);
    field("text", s.text);
    field("language", s.language);
    field("when", s.when);
    field("byLanguage", s.byLanguage);
    field("byInt", s.byInt);
    field("maybe", s.maybe);
    field("inner", s.inner);
  }
};

std::string Dump(const Outer& o) {
  Json j;
  JsonCodec::WriteObject(j, o);
  return j.dump();
}
Outer Load(const std::string& text) {
  // Reading fills a freshly built record, so whatever the text leaves out shows its default.
  Outer o;
  JsonCodec::ReadObject(Json::parse(text), o, {});
  return o;
}
}  // namespace

TEST(JsonCodec, WritesMembersInOrderWithEnumsAsNumbersAndKeysAsNames) {
  Outer o;
  // 7.3f is not exactly 7.3; widened to double it would print as 7.300000190734863. The expected
  // 7.3 needs the short float form.
  o.seconds = 7.3f;
  // Arabic goes in first but English is expected first, since the map sorts by enum value, not by
  // insertion or name.
  o.byLanguage[GameFramework::Localization::Language::Arabic][Lorvane::GameMode::Riddles] = 4;
  o.byLanguage[GameFramework::Localization::Language::English][Lorvane::GameMode::Normal] = 2;
  o.byInt[-3] = 1;
  o.byInt[12] = 2;
  EXPECT_EQ(Dump(o),
            R"({"flag":false,"number":5,"seconds":7.3,"text":"default","language":1,"when":"0001-01-01T00:00:00",)"
            R"("byLanguage":{"English":{"Normal":2},"Arabic":{"Riddles":4}},"byInt":{"-3":1,"12":2},"maybe":null,)"
            R"("inner":{"a":1,"list":[7,8]}})");
  const Outer back = Load(Dump(o));
  EXPECT_EQ(Dump(back), Dump(o));
}

TEST(JsonCodec, ReadingKeepsDefaultsForMissingMembersAndIgnoresUnknownKeys) {
  const Outer o = Load(R"({"number":9,"unknown":{"deep":[1,2]},"inner":{"list":[1]}})");
  EXPECT_EQ(o.number, 9);
  EXPECT_EQ(o.text, "default");
  EXPECT_EQ(o.inner.a, 1);
  EXPECT_EQ(o.inner.list, std::vector<int>{1});  // replaced, not appended to the default
}

TEST(JsonCodec, AcceptsTheOtherWrittenForms) {
  // Enums are accepted by name as a value and by number as a key: "8" is Arabic and "3" is
  // Riddles. 4.0 passes as an int because it has no fraction. Null empties the text but leaves the
  // inner object at its defaults.
  const Outer o = Load(
      R"({"language":"Thai","byLanguage":{"8":{"3":1}},"number":4.0,"text":null,"maybe":[1],"inner":null})");
  EXPECT_EQ(o.language, GameFramework::Localization::Language::Thai);
  EXPECT_EQ(o.byLanguage.at(GameFramework::Localization::Language::Arabic).at(Lorvane::GameMode::Riddles), 1);
  EXPECT_EQ(o.number, 4);
  EXPECT_EQ(o.text, "");
  EXPECT_EQ(o.maybe, std::vector<int>{1});
  EXPECT_EQ(o.inner.list, (std::vector<int>{7, 8}));
}

TEST(JsonCodec, ValuesOfTheWrongKindNameTheMember) {
  struct Case {
    const char* text;
    const char* where;
  };
  // Nothing is converted or cut to fit: 4294967296 is 2^32, one range beyond a 32-bit int, and
  // would wrap to 0. Paths join members and map keys with dots and list positions with a
  // zero-based index; a wrong top level is called "record".
  const Case cases[] = {
      {R"({"flag":1})", "flag"},
      {R"({"number":"5"})", "number"},
      {R"({"number":2.5})", "number"},
      {R"({"number":4294967296})", "number"},
      {R"({"seconds":"x"})", "seconds"},
      {R"({"text":5})", "text"},
      {R"({"when":"yesterday"})", "when"},
      {R"({"when":5})", "when"},
      {R"({"language":"Klingon"})", "language"},
      {R"({"byLanguage":{"Klingon":{}}})", "byLanguage.Klingon"},
      {R"({"byLanguage":{"English":{"Normal":"x"}}})", "byLanguage.English.Normal"},
      {R"({"byInt":{"twelve":1}})", "byInt.twelve"},
      {R"({"inner":{"list":[1,"2"]}})", "inner.list[1]"},
      {R"({"inner":[]})", "inner"},
      {R"([])", "record"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      Load(c.text);
      ADD_FAILURE() << "accepted";
    } catch (const StorageFormatError& e) {
      EXPECT_TRUE(std::string(e.what()).starts_with(c.where)) << e.what();
    }
  }
}
