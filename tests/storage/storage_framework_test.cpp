// The record base, the containers and the small static services.
#include <gtest/gtest.h>

#include "engine/prefs.h"
#include "storage/framework/file.h"
#include "storage/framework/path.h"
#include "storage/framework/player_prefs.h"
#include "storage/framework/storage_data.h"
#include "storage/framework/storage_data_container_of.h"
#include "storage/framework/storage_system.h"
#include "storage_fixture.h"

using namespace GameFramework::Storage;

namespace {
// A small record with a number, a string and a list. The scalar setters mark it dirty when the
// value differs, while the list getter marks it on access because it hands out a reference that
// can be edited unseen.
class NoteData : public StorageRecord<NoteData> {
 public:
  int Count() const { return count; }
  void SetCount(int v) { SetProperty(count, v); }
  const std::string& Text() const { return text; }
  void SetText(const std::string& v) { SetProperty(text, v); }
  std::vector<int>& Items() { return GetPropertyDirty(items); }
  void SetItems(std::vector<int> v) { SetPropertyDirty(items, std::move(v)); }

  // Names the stored members once for both reading and writing. The order here is the key order in
  // the JSON text the tests compare. Self is a template parameter, so the same list accepts a
  // const or a non-const record.
  template <class Self, class F>
  static void Members(Self& s, F&& field) {
    field("count", s.count);
    field("text", s.text);
    field("items", s.items);
  }

 private:
  int count = 0;
  std::string text = "hi";
  // The default list is not empty, so a load that appended to it instead of replacing it would be
  // noticed.
  std::vector<int> items{1, 2};
};

class NoteContainer : public StorageDataContainerOf<NoteData> {
 public:
  // The name becomes the second segment, so "A" is stored under the key T_A. The paths are set
  // after the base constructor has run, so that constructor cannot make use of them.
  NoteContainer(StorageDataContainer* parent, std::string name) : StorageDataContainerOf(parent), paths{"T", name} {}
  const PathArray& StoragePaths() const override { return paths; }

 protected:
  std::unique_ptr<NoteData> GetDefaultData() override { return std::make_unique<NoteData>(); }

 private:
  PathArray paths;
};

// The top of the tree. Both children get a pointer to it, which is how a change in a record climbs
// to the root.
class Root : public StorageDataContainer {
 public:
  Root() : a(this, "A"), b(this, "B") {}
  NoteContainer a, b;

 protected:
  // Passes the save on to both children. A clean child writes no row, so the call needs no dirty
  // check here.
  void OnSaveData() override {
    a.SaveData();
    b.SaveData();
  }
};

// Counts events at each level of the tree.
struct Counters {
  int record = 0, container = 0, root = 0;
};
}  // namespace

class StorageFrameworkTest : public StorageTest {
 protected:
  StorageSystem system;
  Root root;

  // Counts the rows written while the pass runs and is committed. Rows still pending from earlier
  // calls are included, so tests that want the pass alone call Save beforehand.
  std::uint64_t RowsWrittenBy(const std::function<void()>& pass) {
    const auto before = Engine::Prefs::RowWriteCount();
    pass();
    Engine::Prefs::Save();
    return Engine::Prefs::RowWriteCount() - before;
  }
  void SavePass() { root.SaveData(); }
};

TEST_F(StorageFrameworkTest, FirstReadWritesTheDefaultsOnce) {
  EXPECT_FALSE(Engine::Prefs::HasKey("T_A"));
  EXPECT_FALSE(root.a.IsLoaded());
  NoteData& first = root.a.Data();
  // The default text can be read back right after the first access, before any save pass.
  EXPECT_EQ(Engine::Prefs::GetString("T_A"), R"({"count":0,"text":"hi","items":[1,2]})");
  EXPECT_EQ(&root.a.Data(), &first);  // the same record from then on
  EXPECT_FALSE(first.IsDirty());
  EXPECT_FALSE(root.IsDirty());
  // This one row is the default entry left pending by the first read; the record itself is clean.
  EXPECT_EQ(RowsWrittenBy([&] { SavePass(); }), 1u);  // the default row, nothing else
}

TEST_F(StorageFrameworkTest, EqualAssignmentsStayCleanAndWriteNothing) {
  NoteData& n = root.a.Data();
  Engine::Prefs::Save();
  n.SetCount(0);
  n.SetText("hi");
  EXPECT_FALSE(n.IsDirty());
  EXPECT_FALSE(root.IsDirty());
  EXPECT_EQ(RowsWrittenBy([&] { SavePass(); }), 0u);
}

TEST_F(StorageFrameworkTest, DirtyClimbsOnceAndSavesOnce) {
  NoteData& n = root.a.Data();
  // Loads the second record too, so that its container can be seen to stay clean while its
  // neighbour changes.
  root.b.Data();
  Engine::Prefs::Save();
  Counters c;
  n.OnDirty().Add([&] { ++c.record; });
  root.a.OnDirty().Add([&] { ++c.container; });
  root.OnDirty().Add([&] { ++c.root; });

  // Three changes raise one event at each level, because after the first the record is already
  // dirty. The saved text still holds the last values, count 2 and "changed".
  n.SetCount(1);
  n.SetCount(2);
  n.SetText("changed");
  EXPECT_EQ(c.record, 1);
  EXPECT_EQ(c.container, 1);
  EXPECT_EQ(c.root, 1);
  EXPECT_TRUE(root.a.IsDirty());
  EXPECT_FALSE(root.b.IsDirty());

  EXPECT_EQ(RowsWrittenBy([&] { SavePass(); }), 1u);
  EXPECT_EQ(Engine::Prefs::GetString("T_A"), R"({"count":2,"text":"changed","items":[1,2]})");
  EXPECT_FALSE(n.IsDirty());
  EXPECT_FALSE(root.IsDirty());
  EXPECT_EQ(RowsWrittenBy([&] { SavePass(); }), 0u);  // a clean pass writes nothing

  n.SetCount(3);  // dirty again all the way up after a pass
  EXPECT_EQ(c.record, 2);
  EXPECT_EQ(c.root, 2);
  EXPECT_EQ(RowsWrittenBy([&] { SavePass(); }), 1u);
}

TEST_F(StorageFrameworkTest, ReadingACollectionMarksTheRecordSoInPlaceEditsAreSaved) {
  NoteData& n = root.a.Data();
  Engine::Prefs::Save();
  // The getter marks the record before push_back runs, so the edit through the reference is saved
  // without a setter call.
  n.Items().push_back(3);
  EXPECT_TRUE(n.IsDirty());
  EXPECT_EQ(RowsWrittenBy([&] { SavePass(); }), 1u);
  EXPECT_EQ(Engine::Prefs::GetString("T_A"), R"({"count":0,"text":"hi","items":[1,2,3]})");
  // A read without a change is still written (unchanged) at the next pass.
  (void)n.Items();
  EXPECT_EQ(RowsWrittenBy([&] { SavePass(); }), 1u);
  n.SetItems({});
  EXPECT_TRUE(n.IsDirty());
}

TEST_F(StorageFrameworkTest, LoadReplacesDefaultListsAndKeepsMissingMembers) {
  // The stored list [9] replaces the default [1,2] and does not become [1,2,9]. The absent count
  // and text keep their defaults, and the unknown member "extra" does no harm.
  Engine::Prefs::SetString("T_A", R"({"items":[9],"extra":true})");
  NoteData& n = root.a.Data();
  EXPECT_EQ(n.Count(), 0);
  EXPECT_EQ(n.Text(), "hi");
  EXPECT_EQ(n.Items(), std::vector<int>{9});
}

TEST_F(StorageFrameworkTest, AnEntryThatDoesNotFitIsKeptAsideAndTheRecordStartsOver) {
  struct Case {
    const char* name;
    const char* text;
  };
  // The truncated entry starts with a readable count of 3, yet the record must come back with 0:
  // nothing from a broken entry is kept.
  const Case cases[] = {
      {"not JSON", "this is not json"},
      {"truncated", R"({"count":3,"text":"hal)"},
      {"wrong member type", R"({"count":"three"})"},
      {"not an object", "[1,2]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The store is closed before its folder is deleted, and a new one is opened so that no copy
    // from the previous case is left.
    Engine::Prefs::Close();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(Engine::Prefs::Open(DbFile()).ok());
    GameFramework::LogManager::Clear();
    Engine::Prefs::SetString("T_A", c.text);
    Engine::Prefs::SetString("T_B", R"({"count":5})");
    Engine::Prefs::Save();

    // A loaded record stays in memory, so each case needs a new tree that reads the store again.
    Root fresh;
    EXPECT_EQ(fresh.a.Data().Count(), 0);
    EXPECT_EQ(fresh.b.Data().Count(), 5);  // the neighbour is untouched
    EXPECT_EQ(Engine::Prefs::GetString("T_A.corrupt"), c.text);
    // The defaults take the place of the bad text at once, while the original text moves to the
    // .corrupt key.
    EXPECT_EQ(Engine::Prefs::GetString("T_A"), R"({"count":0,"text":"hi","items":[1,2]})");
    EXPECT_TRUE(LogContains("T_A")) << "the error names the key";
    // Saves, commits and reopens to show that the set-aside copy survives on disk as well.
    fresh.SaveData();
    Engine::Prefs::Save();
    Reopen();
    EXPECT_EQ(Engine::Prefs::GetString("T_A.corrupt"), c.text);
  }
}

TEST_F(StorageFrameworkTest, ASecondDifferentCorruptionDoesNotOverwriteTheFirstCopy) {
  Engine::Prefs::SetString("T_A", "first bad");
  { Root r; r.a.Data(); }
  // The first tree has replaced the bad entry with defaults, so a second bad text is put in its
  // place. With .corrupt taken, that text goes to .corrupt.2.
  Engine::Prefs::SetString("T_A", "second bad");
  { Root r; r.a.Data(); }
  EXPECT_EQ(Engine::Prefs::GetString("T_A.corrupt"), "first bad");
  EXPECT_EQ(Engine::Prefs::GetString("T_A.corrupt.2"), "second bad");
}

// The same segments are joined with underscores for a preference key and with slashes for a
// resource or file path. An empty list gives an empty key.
TEST(StoragePath, JoinsSegments) {
  EXPECT_EQ(Path::GetPrefKey({"Lorvane", "User", "Settings"}), "Lorvane_User_Settings");
  EXPECT_EQ(Path::GetResourcePath({"Lorvane", "Configs", "Config"}), "Lorvane/Configs/Config");
  EXPECT_EQ(Path::GetFilePath("/data/files", {"Lorvane", "User", "a.png"}), "/data/files/Lorvane/User/a.png");
  EXPECT_EQ(Path::GetPrefKey({}), "");
}

TEST_F(StorageFrameworkTest, PlayerPrefsAbsentKeysGiveEmptyValues) {
  // Starts from values other than the empty ones, so the checks show that a failed read resets its
  // output to 0 or "".
  int i = 99;
  std::string s = "x";
  EXPECT_FALSE(PlayerPrefs::TryGetPrefInt(i, {"No", "Such"}));
  EXPECT_EQ(i, 0);
  EXPECT_FALSE(PlayerPrefs::TryGetPrefString(s, {"No", "Such"}));
  EXPECT_EQ(s, "");
  PlayerPrefs::SetPrefInt(12, {"Some", "Int"});
  EXPECT_TRUE(PlayerPrefs::TryGetPrefInt(i, {"Some", "Int"}));
  EXPECT_EQ(i, 12);
  EXPECT_EQ(Engine::Prefs::GetInt("Some_Int"), 12);
}

TEST_F(StorageFrameworkTest, FilesAreReplacedWholeAndStayInsideTheirFolder) {
  const std::string folder = (dir / "files").string();
  std::string contents = "x";
  EXPECT_FALSE(File::TryLoadFile(contents, folder, {"a", "b.txt"}));
  EXPECT_EQ(contents, "");
  ASSERT_TRUE(File::SaveFile("first, longer text", folder, {"a", "b.txt"}));
  // The second text is shorter, so leftovers of the first would show. The length is given because
  // the text contains a zero byte, at which a plain string constructor would stop.
  ASSERT_TRUE(File::SaveFile(std::string("bin\0ary", 7), folder, {"a", "b.txt"}));
  ASSERT_TRUE(File::TryLoadFile(contents, folder, {"a", "b.txt"}));
  EXPECT_EQ(contents, std::string("bin\0ary", 7));
  // No temporary is left beside it.
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir / "files" / "a")) entries += e.is_regular_file();
  EXPECT_EQ(entries, 1);

  // Refused are a parent step as its own segment, one hidden inside a segment, an empty list and
  // an empty name.
  for (const PathArray& bad : {PathArray{"..", "escape"}, PathArray{"a/../../x"}, PathArray{}, PathArray{""}}) {
    EXPECT_FALSE(File::SaveFile("no", folder, bad));
  }
  // The folder is dir/files, so the path "..", "escape" would have landed here.
  EXPECT_FALSE(std::filesystem::exists(dir / "escape"));
}
