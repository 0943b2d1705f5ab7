/*
 * Runs the key-value store against a real database file through opening, setting, saving, closing
 * and reopening. The store is one static object per process, so values set are pending in memory
 * until a save or a close writes them, and reopening is how a test proves that something reached
 * the disk. Tests that need a killed or competing game fork a child, which reports by exit code or
 * pipe because its own test failures would not reach the parent. Where the child is to own the
 * file, the parent closes the store before forking. Damage is done to the file only while the
 * store is closed.
 */
#include "engine/prefs.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "storage_fixture.h"

namespace {
using Engine::Prefs;

std::string ReadBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}
// Lists the database files that were moved aside. A journal moved along with one carries "-wal" in
// its name and is left out, so one recovery counts as one file.
std::vector<std::filesystem::path> BrokenFiles(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> out;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().filename().string().starts_with("prefs.db.broken-") &&
        e.path().filename().string().find("-wal") == std::string::npos)
      out.push_back(e.path());
  return out;
}
}  // namespace

class PrefsTest : public StorageTest {};

TEST_F(PrefsTest, OnlySavedValuesSurviveAKill) {
  // Lets go of the file before the fork, so the child can open it and the parent's later Open
  // reads from disk, not from its own memory.
  Prefs::Close();
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (!Prefs::Open(DbFile()).ok()) _exit(1);
    Prefs::SetInt("gems", 42);
    // A line break, quotes and a two-byte UTF-8 letter must come back byte for byte.
    Prefs::SetString("name", "Ann\nwith \"quotes\" and \xC3\xA9");
    Prefs::SetString("empty", "");
    if (!Prefs::Save()) _exit(2);
    // Set after the save, so it exists only in the child's memory and must be lost with it.
    Prefs::SetInt("unsaved", 7);
    _exit(0);  // dies without closing, as a killed game does
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(Prefs::Open(DbFile()).ok());
  EXPECT_EQ(Prefs::GetInt("gems"), 42);
  EXPECT_EQ(Prefs::GetString("name"), "Ann\nwith \"quotes\" and \xC3\xA9");
  // An empty text is a stored value: the key exists and the fallback "x" is not used.
  EXPECT_TRUE(Prefs::HasKey("empty"));
  EXPECT_EQ(Prefs::GetString("empty", "x"), "");
  EXPECT_FALSE(Prefs::HasKey("unsaved"));
}

TEST_F(PrefsTest, CloseSavesWhatIsPending) {
  // No Save here: the reopen alone has to bring the value to disk.
  Prefs::SetInt("late", 3);
  Reopen();
  EXPECT_EQ(Prefs::GetInt("late"), 3);
}

TEST_F(PrefsTest, KindsDefaultsAndDeletion) {
  Prefs::SetInt("i", -5);
  Prefs::SetString("s", "12");
  EXPECT_EQ(Prefs::GetString("i", "d"), "d");  // stored as the other kind
  // The text "12" is not parsed into a number; a getter of the other kind behaves as if the key
  // were missing.
  EXPECT_EQ(Prefs::GetInt("s", 9), 9);
  EXPECT_EQ(Prefs::GetInt("missing", 3), 3);
  EXPECT_FALSE(Prefs::HasKey("missing"));
  Prefs::SetString("i", "now text");  // a key changes kind with its value
  EXPECT_EQ(Prefs::GetString("i"), "now text");
  ASSERT_TRUE(Prefs::Save());
  // The row for "s" is already on disk and the removal is not saved explicitly, so the reopen also
  // shows that closing writes pending deletions.
  Prefs::DeleteKey("s");
  EXPECT_FALSE(Prefs::HasKey("s"));
  Reopen();
  EXPECT_FALSE(Prefs::HasKey("s"));
  EXPECT_EQ(Prefs::GetString("i"), "now text");
}

TEST_F(PrefsTest, SaveCommitsOnceAndCleanSaveTouchesNothing) {
  // The counters are compared with their values at the start, so earlier commits do not matter.
  const auto commits = Prefs::CommitCount();
  const auto rows = Prefs::RowWriteCount();
  EXPECT_TRUE(Prefs::Save());
  EXPECT_EQ(Prefs::CommitCount(), commits);
  Prefs::SetInt("a", 1);
  Prefs::SetInt("a", 2);  // the same key twice is one row
  Prefs::SetString("b", "x");
  EXPECT_TRUE(Prefs::HasPendingWrites());
  EXPECT_TRUE(Prefs::Save());
  EXPECT_EQ(Prefs::CommitCount(), commits + 1);
  // Three sets touch two keys, so one commit writes two rows.
  EXPECT_EQ(Prefs::RowWriteCount(), rows + 2);
  EXPECT_FALSE(Prefs::HasPendingWrites());
  EXPECT_TRUE(Prefs::Save());
  EXPECT_EQ(Prefs::CommitCount(), commits + 1);
}

TEST_F(PrefsTest, EntriesAreSortedByKeyWithIntsAsText) {
  Prefs::SetString("b", "two");
  Prefs::SetInt("a", 1);
  Prefs::SetString("C", "upper");
  const auto entries = Prefs::Entries();
  ASSERT_EQ(entries.size(), 3u);
  // Order is by byte value, which puts upper case before lower case: "C" is 0x43 and "a" is 0x61.
  EXPECT_EQ(entries[0], (std::pair<std::string, std::string>{"C", "upper"}));
  EXPECT_EQ(entries[1], (std::pair<std::string, std::string>{"a", "1"}));
  EXPECT_EQ(entries[2], (std::pair<std::string, std::string>{"b", "two"}));
}

TEST_F(PrefsTest, SecondGameOnTheSameFolderIsRefused) {
  Prefs::SetInt("mine", 1);
  ASSERT_TRUE(Prefs::Save());
  int toParent[2], toChild[2];
  ASSERT_EQ(pipe(toParent), 0);
  ASSERT_EQ(pipe(toChild), 0);
  // The store is held by this process; a child process plays the second game.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const auto result = Prefs::Open(DbFile());
    // Packs the outcome into one letter: L for locked, O for opened, F for any other failure. The
    // second byte tells whether the message explains the refusal.
    const char verdict = result.status == Prefs::OpenStatus::Locked ? 'L' : result.ok() ? 'O' : 'F';
    const bool clear = result.message.find("another running game") != std::string::npos;
    const char msg[2] = {verdict, clear ? 'y' : 'n'};
    (void)!write(toParent[1], msg, 2);
    _exit(0);
  }
  char msg[2] = {};
  // Blocks until the child has tried to open the store, so the parent's next save comes after the
  // attempt.
  ASSERT_EQ(read(toParent[0], msg, 2), 2);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_EQ(msg[0], 'L');
  EXPECT_EQ(msg[1], 'y');
  // The refused game must not have disturbed the running one.
  Prefs::SetInt("mine", 2);
  EXPECT_TRUE(Prefs::Save());
  Reopen();
  EXPECT_EQ(Prefs::GetInt("mine"), 2);
  for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]}) close(fd);
}

TEST_F(PrefsTest, TheLockEndsWithTheProcessThatHeldIt) {
  Prefs::Close();
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (!Prefs::Open(DbFile()).ok()) _exit(1);
    Prefs::SetInt("child", 5);
    Prefs::Save();
    _exit(0);  // no Close: the process just ends
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const auto result = Prefs::Open(DbFile());
  // A journal left by a process that ended without closing is normal: the status must be Opened,
  // not Recovered.
  ASSERT_EQ(result.status, Prefs::OpenStatus::Opened) << result.message;
  EXPECT_EQ(Prefs::GetInt("child"), 5);
}

TEST_F(PrefsTest, DamagedFileIsMovedAsideAndANewStoreStarts) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> damage;
  };
  const std::vector<Case> cases = {
      {"not a database", [](const auto& f) { WriteBytes(f, std::string(5000, 'x')); }},
      {"pages overwritten",
       [](const auto& f) {
         // Keep the header, smash the table pages behind it.
         std::string bytes = ReadBytes(f);
         // The file must be longer than 8192 bytes, or there would be too little behind the header
         // to overwrite.
         ASSERT_GT(bytes.size(), 4096u * 2);
         for (std::size_t i = 4096 + 8; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5);
         WriteBytes(f, bytes);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case left, so exactly one moved file is expected per case.
    for (const auto& b : BrokenFiles(dir)) std::filesystem::remove(b);
    Prefs::Close();
    std::filesystem::remove(DbFile());
    ASSERT_TRUE(Prefs::Open(DbFile()).ok());
    // 200 values of 100 characters are about 20000 bytes, enough to fill pages beyond the first.
    for (int i = 0; i < 200; ++i) Prefs::SetString("key" + std::to_string(i), std::string(100, 'v'));
    Prefs::Close();  // checkpoints the journal into the file
    // A leftover journal could bring back intact pages and hide the damage.
    std::filesystem::remove(dir / "prefs.db-wal");
    c.damage(DbFile());
    // Taken before Open, which moves the file away; the moved copy must equal these bytes.
    const std::string damaged = ReadBytes(DbFile());

    const auto result = Prefs::Open(DbFile());
    EXPECT_EQ(result.status, Prefs::OpenStatus::Recovered) << result.message;
    EXPECT_TRUE(result.ok());
    const auto broken = BrokenFiles(dir);
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0], result.movedAside);
    EXPECT_EQ(ReadBytes(broken[0]), damaged);  // kept as it was, for a person to look at
    EXPECT_FALSE(Prefs::HasKey("key1"));
    Prefs::SetInt("fresh", 1);
    EXPECT_TRUE(Prefs::Save());
    Reopen();
    EXPECT_EQ(Prefs::GetInt("fresh"), 1);
  }
}

TEST_F(PrefsTest, WithoutAFileTheStoreLivesInMemory) {
  Prefs::Close();
  EXPECT_FALSE(Prefs::IsOpen());
  Prefs::SetInt("a", 1);
  EXPECT_TRUE(Prefs::Save());
  EXPECT_EQ(Prefs::GetInt("a"), 1);
  // With no file behind the store, closing has nowhere to write and drops the values, even those
  // that Save accepted.
  Prefs::Close();
  EXPECT_FALSE(Prefs::HasKey("a"));
}

TEST_F(PrefsTest, AFolderThatCannotHoldTheFileFails) {
  Prefs::Close();
  // A regular file where the folder should be.
  WriteBytes(dir / "blocker", "x");
  // The parent of the path is a file, so no folder can be made there. The store reports Failed and
  // stays closed instead of falling back to memory or moving anything aside.
  const auto result = Prefs::Open(dir / "blocker" / "prefs.db");
  EXPECT_EQ(result.status, Prefs::OpenStatus::Failed);
  EXPECT_FALSE(result.message.empty());
  EXPECT_FALSE(Prefs::IsOpen());
}
