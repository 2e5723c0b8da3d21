// What a load makes of every kind of damaged or odd save file, and what the save after it may replace:
// a whole copy of the progress is never lost, and nothing waits forever or reads without end.
#include "game/save/SaveFileStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/core/DateTime.h"
#include "engine/services/WallClock.h"
#include "game/save/JsonSafe.h"
#include "game/save/PlayerPrefsSafe.h"
#include "game/save/PrefsSettings.h"
#include "game/save/SaveFile.h"
#include "game/save/SaveFileFormat.h"
#include "tests/game/save/SaveTestSupport.h"

using Core::JSONController;
using Core::JsonSafe;
using Core::Key;

namespace {

namespace fs = std::filesystem;

// A complete save of two records. Many cases put it at one path and a worse file at the other, so
// a load that ends with these records shows which copy it took.
const std::string kWhole = R"([{"key":"night","value":"3"},{"key":"won","value":"1"}])";
// The records kWhole holds, in the file's order. The tests compare whole vectors, so a load that
// reorders records fails too.
const std::vector<Key> kWholeRecords{{"night", "3"}, {"won", "1"}};

// Night 3 as the game stores it, with its guard record lost: every element is still a key/value record,
// yet the night reads as night 1.
const std::vector<Key> kNightWithoutGuard{
    {PlayerPrefsSafe::StringHash("currentNight"), std::to_string(3 ^ PrefsSettings::kSalt)}};
// The text is built by the game's own writer, so the lost guard is the one thing that can make a
// load reject it; the JSON and the record shape are both in order.
const std::string kNightWithoutGuardText = Core::SaveFileFormat::Write(kNightWithoutGuard);

// One kind of save folder: what is at data.json (and its backup) before the game starts.
struct Folder {
  // Becomes part of the test's name, where GoogleTest accepts just letters, digits and
  // underscores, and it must be unique in the table.
  const char* name;
  // Runs before the controller opens, so the first load already meets these files. It returns
  // void, which GTEST_SKIP and ASSERT_ need in order to be used inside it.
  std::function<void(const std::string& main, const std::string& backup)> make;
  std::vector<Key> loaded;                 // the store after the load
  std::string line;                        // a line the load logs, with MAIN and BACKUP for the paths
  bool saved;                              // whether the save after it writes data.json
  std::optional<std::string> backupAfter;  // the backup after that save (none: not there)
  bool asRoot = true;                      // whether the case means anything to a user who can read anything
};

// GoogleTest finds this overload by argument type and prints the case's name in failures instead
// of the bytes of the struct.
void PrintTo(const Folder& folder, std::ostream* out) {
  *out << folder.name;
}

void Text(const std::string& path, const std::string& text) {
  savetest::WriteText(path, text);
}

// Puts the real paths into an expected log line: with main at /t/data.json, "BACKUP: MAIN" becomes
// "/t/data.json.bak: /t/data.json".
std::string Paths(std::string text, const std::string& main) {
  for (const auto& [word, path] : {std::pair{"BACKUP", main + ".bak"}, std::pair{"MAIN", main}}) {
    // The search goes on behind the inserted path, so a folder name that itself contains the word
    // is not replaced again and the loop ends.
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + path.size()))
      text.replace(at, std::string(word).size(), path);
  }
  return text;
}

// Common start of the line logged when the backup is loaded instead of the main file. Each case
// appends its reason right after the final space. The text carries its own log prefix, unlike the
// short lines of other cases.
const std::string kNote =
    "{GameLog} => {JSONController} - LoadFromFile -> Loaded the previous save from BACKUP: MAIN ";
const std::string kKept = "No readable save; the store keeps its records, and MAIN is left as it is";

// Must stay below the strings it uses: globals of one source file are initialized from top to
// bottom, and the entries copy kWhole, kNote and the others while the table is built.
const Folder kFolders[] = {
    {"WholeMainAndBackup",
     [](auto& main, auto& backup) {
       Text(main, kWhole);
       // This empty backup must be gone after the save: the whole main file that the save replaces
       // takes its place.
       Text(backup, "[]");
     },
     kWholeRecords, "Laod Json", true, kWhole},
    {"MainAFolder",
     [](auto& main, auto& backup) {
       // The folder has something inside, so a plain remove could not clear it out of the way. The
       // save has to leave it there, and the backup stays as it was.
       fs::create_directories(main + "/inside");
       Text(backup, kWhole);
     },
     kWholeRecords, kNote + "cannot be read (read MAIN: Is a directory)", false, kWhole},
    {"MainMissing", [](auto&, auto& backup) { Text(backup, kWhole); }, kWholeRecords, kNote + "is missing",
     true, kWhole},
    {"MainADanglingLink",
     [](auto& main, auto& backup) {
       // The link's target does not exist, so the load reports a missing file. The save must then
       // put a regular file in place of the link itself, which the test checks without following
       // links.
       fs::create_symlink(main + ".gone", main);
       Text(backup, kWhole);
     },
     kWholeRecords, kNote + "is missing", true, kWhole},
    {"MainAnEmptyList",
     [](auto& main, auto& backup) {
       // An empty list is valid JSON but holds no progress. The save may replace it, yet must not
       // let it push the whole backup out: the backup is still kWhole afterwards.
       Text(main, "[]");
       Text(backup, kWhole);
     },
     kWholeRecords, kNote + "holds no records", true, kWhole},
    {"MainOnlyNonRecords",
     [](auto& main, auto& backup) {
       // A number, a string, and an object with a numeric key and no value: three elements and no
       // record among them, hence "3 entries" in the line.
       Text(main, R"([1,"night",{"key":3}])");
       Text(backup, kWhole);
     },
     kWholeRecords, kNote + "had 3 entries that are not key/value records", true, kWhole},
    {"MainLostARecordToAFlippedBit",
     [](auto& main, auto& backup) {
       // The text is still valid JSON, but "kez" is not "key", so the second object is no record.
       // One bad entry is enough to prefer the backup over a main file that still has its night.
       Text(main, R"([{"key":"night","value":"3"},{"kez":"won","value":"1"}])");
       Text(backup, kWhole);
     },
     kWholeRecords, kNote + "had 1 entry that is not a key/value record", true, kWhole},
    {"MainLostARecordAndNoBackup",
     [](auto& main, auto&) { Text(main, R"([{"key":"night","value":"3"},{"kez":"won","value":"1"}])"); },
     {{"night", "3"}},
     "Skipped 1 entry that is not a key/value record in MAIN",
     true,
     std::nullopt},
    {"MainLostTheGuardOfItsNight",
     [](auto& main, auto& backup) {
       // No element is skipped here, so counting bad entries would not notice the loss. Only a
       // check of what the preferences read as sends the load to the backup.
       Text(main, kNightWithoutGuardText);
       Text(backup, kWhole);
     },
     kWholeRecords, kNote + "holds preferences that read as their default (currentNight)", true, kWhole},
    {"MainLostTheGuardOfItsNightAndNoBackup",
     [](auto& main, auto&) { Text(main, kNightWithoutGuardText); },
     kNightWithoutGuard,
     "MAIN holds preferences that read as their default (currentNight), and no whole backup is beside it",
     true,
     std::nullopt},
    {"BackupLostTheGuardOfItsNight",
     [](auto& main, auto& backup) {
       // Neither copy is whole. The load stays with the empty main file and does not take the
       // guardless backup, and the save after it leaves that backup in place, since an empty list
       // is no better.
       Text(main, "[]");
       Text(backup, kNightWithoutGuardText);
     },
     {},
     "Laod Json",
     true,
     kNightWithoutGuardText},
    {"MainDamagedWithABackup",
     [](auto& main, auto& backup) {
       // Cut off in the middle of a name. With a whole backup beside it, the save may replace this
       // file; the same text with no backup, further down, must be kept.
       Text(main, R"([{"key":"night","val)");
       Text(backup, kWhole);
     },
     kWholeRecords, kNote + "is not a save file (the file is not valid JSON text)", true, kWhole},
    {"MainNestedTooDeep",
     [](auto& main, auto& backup) {
       // 100001 arrays inside each other, far over the limit of 64. A reader that recursed once
       // per level without a limit could run out of stack before it reported anything.
       Text(main, "[" + std::string(100000, '[') + std::string(100000, ']') + "]");
       Text(backup, kWhole);
     },
     kWholeRecords, kNote + "is not a save file (the file holds values nested more than 64 deep)", true,
     kWhole},
    {"MainDamagedAndNoBackup",
     [](auto& main, auto&) { Text(main, R"([{"key":"night","val)"); },
     {},
     "Not a save file, the file is not valid JSON text: MAIN",
     false,
     std::nullopt},
    {"MainEmptyAndNoBackup",
     [](auto& main, auto&) { Text(main, ""); },
     {},
     "Not a save file, the file is empty: MAIN",
     true,
     std::nullopt},
    {"MainAFifo",
     [](auto& main, auto&) {
#ifdef __EMSCRIPTEN__
       // Leaves only this lambda, not the test around it, which is why the test asks IsSkipped()
       // after make.
       GTEST_SKIP() << "node's file system, under the browser build's tests, makes no FIFOs";
#endif
       // Opening a FIFO to read normally waits until a writer comes, and none ever does here. The
       // load must refuse it by its type, or the test hangs.
       ASSERT_EQ(mkfifo(main.c_str(), 0600), 0);
     },
     {},
     "Cannot read MAIN: read MAIN: a FIFO, not a regular file",
     false,
     std::nullopt},
    {"MainALinkToDevZero",
     [](auto& main, auto&) { fs::create_symlink("/dev/zero", main); },
     {},
     "Cannot read MAIN: read MAIN: a character device, not a regular file",
     false,
     std::nullopt},
    {"MainLargerThanAnySave",
     [](auto& main, auto&) {
       Text(main, "[");
       // One byte over the limit: 16777216 + 1 = 16777217, the number in the expected line.
       // Resizing fills the rest with zero bytes, so the test need not build a text of that size.
       fs::resize_file(main, engine::TextFile::kMaxBytes + 1);
     },
     {},
     "Cannot read MAIN: read MAIN: 16777217 bytes, more than the 16777216 bytes a file may have; no save is "
     "that large, so the next save moves it aside",
     true,
     std::nullopt},
    {"MainNotReadableByThePlayer",
     [](auto& main, auto&) {
       Text(main, kWhole);
       // The content is whole, but the load cannot find that out, so the save must not replace it.
       // Root opens the file in spite of its mode, so the case ends with asRoot set to false.
       fs::permissions(main, fs::perms::none);
     },
     {},
     "Cannot read MAIN: open MAIN: Permission denied",
     false,
     std::nullopt,
     false},
};

// Runs once per entry of kFolders, each time with a SaveWorld of its own. Both paths derive from
// that world, so make lays its files exactly where the controller looks.
class SaveFolder : public ::testing::TestWithParam<Folder> {
 protected:
  std::string Main() { return w.SavePath(); }
  std::string Backup() { return Core::SaveFile::BackupPath(Main()); }
  savetest::SaveWorld w;
};

// Lays out the folder, loads it, adds one record and saves. It then compares the store, the log,
// the main file, the reported trouble and the backup with the entry.
TEST_P(SaveFolder, LoadsTheWholestCopyAndTheSaveAfterItNeverLosesOne) {
  const Folder& folder = GetParam();
  if (!folder.asRoot && geteuid() == 0) GTEST_SKIP() << "root reads any file";
  folder.make(Main(), Backup());
  if (IsSkipped()) return;
  JSONController& controller = w.Open();
  EXPECT_EQ(JsonSafe::Item::Saving_Str(), folder.loaded);
  const std::string line = Paths(folder.line, Main());
  // Entries give the message alone, so it is accepted as it stands or behind the error prefix of
  // LoadFromFile. Only the start has to match.
  EXPECT_TRUE(w.LoggedStartingWith(line) ||
              w.LoggedStartingWith(
                  "{GameLog} => {JSONController} - (<color=red>Error</color>) - LoadFromFile -> " + line))
      << line;

  // A record no entry has, so the text of a successful save differs from whatever was there before
  // it.
  JsonSafe::Safe("played", "1");
  controller.Save_JSON();
  std::vector<Key> store = folder.loaded;
  store.emplace_back("played", "1");
  // The type is checked first and without following links. Reading the FIFO could block and
  // reading the link to /dev/zero would not end, so ReadText may run only on a regular file.
  const bool written = fs::is_regular_file(fs::symlink_status(Main())) &&
                       savetest::ReadText(Main()) == Core::SaveFileFormat::Write(store);
  EXPECT_EQ(written, folder.saved);
  EXPECT_EQ(JSONController::LastTrouble(),
            folder.saved ? JSONController::Trouble::None : JSONController::Trouble::UnreadableFileKept);
  if (folder.backupAfter) {
    EXPECT_EQ(savetest::ReadText(Backup()), *folder.backupAfter);
  } else {
    EXPECT_FALSE(fs::exists(Backup()));
  }
  // A save that holds back must say so in the log, not just leave the file alone.
  if (!folder.saved) {
    EXPECT_TRUE(
        w.LoggedStartingWith("{GameLog} => {JSONController} - (<color=red>Error</color>) - Save_JSON -> " +
                             Main() + " cannot be read ("));
  }
}

INSTANTIATE_TEST_SUITE_P(SaveFileStore, SaveFolder, ::testing::ValuesIn(kFolders),
                         [](const ::testing::TestParamInfo<Folder>& info) {
                           return std::string(info.param.name);
                         });

TEST(SaveFileStore, AKeptFileThatIsMovedAwayIsNoLongerKeptAndTheNextSaveWrites) {
  savetest::SaveWorld w;
  fs::create_directory(w.SavePath());
  JSONController& controller = w.Open();
  ASSERT_TRUE(Core::SaveFileStore::KeepsUnreadableFile(w.SavePath()));
  // Works because the folder is empty; fs::remove throws on one that has content.
  fs::remove(w.SavePath());
  JsonSafe::Safe("played", "1");
  controller.Save_JSON();
  // Nothing was loaded, so the new record is the whole store.
  EXPECT_EQ(savetest::ReadText(w.SavePath()), R"([{"key":"played","value":"1"}])");
}

// The store starts empty because a folder is in the way, gains two records, and then a whole save
// appears at the path. Writing the store as it is would lose "won"; taking the file as it is would
// lose night 4.
TEST(SaveFileStore, AKeptFileIsReadAgainOnceItCanBeReadAndTheChangesMadeMeanwhileGoOnTop) {
  savetest::SaveWorld w;
  fs::create_directory(w.SavePath());
  w.Open("First");
  JsonSafe::Safe("played", "1");
  JsonSafe::Safe("night", "4");
  fs::remove(w.SavePath());
  savetest::WriteText(w.SavePath(), kWhole);
  w.Open("Second");  // the first scene's unloading save reads the file again, and writes
  // "night" keeps the file's place but takes the newer 4 over 3, "won" comes from the file alone,
  // and "played" is added at the end.
  const std::vector<Key> merged{{"night", "4"}, {"won", "1"}, {"played", "1"}};
  EXPECT_EQ(JsonSafe::Item::Saving_Str(), merged);
  EXPECT_EQ(savetest::ReadText(w.SavePath()), Core::SaveFileFormat::Write(merged));
  EXPECT_EQ(savetest::ReadText(Core::SaveFile::BackupPath(w.SavePath())), kWhole);
  EXPECT_FALSE(Core::SaveFileStore::KeepsUnreadableFile(w.SavePath()));
}

// A read of data.json that fails for a moment (an I/O error once) as a night loads, while every other
// read succeeds: the night's progress reaches the file, and no load throws it away.
struct ReadFault {
  const char* name;
  // Counted from 1 as the faults are created: 4 makes reads 1 to 4 fail and lets the fifth
  // succeed. 1000 is meant to outlast the reads inside the fault block.
  int failing;     // how many reads of a save file fail, from the night's load on
  bool nightSaved;  // whether the night's own save writes its progress
};

void PrintTo(const ReadFault& fault, std::ostream* out) {
  *out << fault.name;
}

const ReadFault kReadFaults[] = {
    {"OnceAsTheNightLoads", 1, true},  // the night takes the backup, and its save reads the file again
    {"AtTheLoadAndAtTheSavesReadingAgain", 4, false},  // the file and its backup, twice
    {"AtEveryReadOfTheNightAndTheWayBack", 1000, false},
};

class SaveReadFault : public ::testing::TestWithParam<ReadFault> {};

TEST_P(SaveReadFault, ASaveReadsTheFileAgainAndALoadNeverDiscardsTheNightsProgress) {
  const ReadFault& fault = GetParam();
  savetest::SaveWorld w;
  savetest::WriteText(w.SavePath(), kWhole);
  w.Open("Menu");
  std::vector<Core::SaveFile::Fault> reads;
  for (int read = 1; read <= fault.failing; ++read) reads.push_back({read, EIO});
  {
    // The first list, for the calls of a save, is empty: writing works throughout, so a file left
    // unwritten is the controller's decision and not a disk error.
    Core::SaveFile::FaultInjection faults({}, reads);
    JSONController& night = w.Open("Night");
    JsonSafe::Safe("night", "4");  // the night is won
    night.Save_JSON();
    EXPECT_EQ(savetest::ReadText(w.SavePath()) != kWhole, fault.nightSaved);
    // Holds in both outcomes: a save that writes moves the old file's content here, and one that
    // holds back leaves the backup untouched.
    EXPECT_EQ(savetest::ReadText(Core::SaveFile::BackupPath(w.SavePath())), kWhole);
    EXPECT_EQ(JSONController::LastTrouble(), fault.nightSaved ? JSONController::Trouble::None
                                                              : JSONController::Trouble::UnreadableFileKept);
    w.Open("Menu");  // the way back saves, then loads
    w.Open("Menu");  // and again
  }
  // Even after loads whose reads all failed, the won night must still be in the store, merged with
  // "won" from the file.
  const std::vector<Key> won{{"night", "4"}, {"won", "1"}};
  EXPECT_EQ(JsonSafe::Item::Saving_Str(), won);
  w.controller->Save_JSON();
  EXPECT_EQ(savetest::ReadText(w.SavePath()), Core::SaveFileFormat::Write(won));
}

INSTANTIATE_TEST_SUITE_P(SaveFileStore, SaveReadFault, ::testing::ValuesIn(kReadFaults),
                         [](const ::testing::TestParamInfo<ReadFault>& info) {
                           return std::string(info.param.name);
                         });

// The clock a file moved aside takes its name from.
void StopTheClock(savetest::SaveWorld& w) {
  // With a fixed time the name of a moved file is known in advance, and two moves in one test
  // would compete for the same name.
  w.world.wallClock().SetSource([] { return engine::DateTime::FromCivil(2027, 1, 4, 9, 15, 0); }, {});
}

TEST(SaveFileStore, StartingOverMovesAFileThatCannotBeReadAsideUnderADatedNameAndSavesAfresh) {
  savetest::SaveWorld w;
  StopTheClock(w);
  const std::string damaged = R"([{"key":"night","val)";
  savetest::WriteText(w.SavePath(), damaged);
  // Takes the name the move would choose first. The damaged file must go to the same name with
  // "-2" and not overwrite this one.
  savetest::WriteText(w.SavePath() + ".unreadable-20270104-091500", "older");
  JSONController& controller = w.Open();
  ASSERT_EQ(JSONController::LastTrouble(), JSONController::Trouble::UnreadableFileKept);
  JsonSafe::Safe("played", "1");
  controller.StartAfresh();
  EXPECT_EQ(savetest::ReadText(w.SavePath() + ".unreadable-20270104-091500-2"), damaged);
  EXPECT_EQ(savetest::ReadText(w.SavePath() + ".unreadable-20270104-091500"), "older");
  // Starting over gives up the file, not the store: the record set since the load is written.
  EXPECT_EQ(savetest::ReadText(w.SavePath()), R"([{"key":"played","value":"1"}])");
  EXPECT_EQ(JSONController::LastTrouble(), JSONController::Trouble::None);
  EXPECT_FALSE(Core::SaveFileStore::KeepsUnreadableFile(w.SavePath()));
  // A file that reads is never moved by starting over.
  controller.StartAfresh();
  // The clock stands still, so a second move would have ended up at "-3".
  EXPECT_FALSE(fs::exists(w.SavePath() + ".unreadable-20270104-091500-3"));
}

TEST(SaveFileStore, AMoveAsideThatFailsLeavesTheFileWhereItIsAndSavesNothing) {
  savetest::SaveWorld w;
  StopTheClock(w);
  const std::string damaged = R"([{"key":"night","val)";
  savetest::WriteText(w.SavePath(), damaged);
  JSONController& controller = w.Open();
  {
    // The disk fails only during StartAfresh. Since the damaged file could not be moved, writing
    // the new save would destroy its only copy, so the file must remain and stay marked as kept.
    savetest::FailingDisk disk;
    controller.StartAfresh();
  }
  EXPECT_EQ(savetest::ReadText(w.SavePath()), damaged);
  EXPECT_TRUE(Core::SaveFileStore::KeepsUnreadableFile(w.SavePath()));
  EXPECT_EQ(JSONController::LastTrouble(), JSONController::Trouble::UnreadableFileKept);
}

TEST(SaveFileStore, AFileLargerThanAnySaveIsMovedAsideByTheNextSaveAndSavingGoesOn) {
  savetest::SaveWorld w;
  StopTheClock(w);
  savetest::WriteText(w.SavePath(), "[");
  fs::resize_file(w.SavePath(), engine::TextFile::kMaxBytes + 1);
  JSONController& controller = w.Open();
  JsonSafe::Safe("played", "1");
  // No StartAfresh is needed here: an ordinary save moves the oversized file aside, and the size
  // check below shows it was moved whole.
  controller.Save_JSON();
  EXPECT_EQ(fs::file_size(w.SavePath() + ".unreadable-20270104-091500"), engine::TextFile::kMaxBytes + 1);
  EXPECT_EQ(savetest::ReadText(w.SavePath()), R"([{"key":"played","value":"1"}])");
  // The second save meets the normal file the first one wrote, which shows that the move aside
  // left nothing behind to block saving.
  JsonSafe::Safe("played", "2");
  controller.Save_JSON();
  EXPECT_EQ(savetest::ReadText(w.SavePath()), R"([{"key":"played","value":"2"}])");
}

}  // namespace
