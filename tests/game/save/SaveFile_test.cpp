// The file layer: reads, atomic replacement with a backup, and a failure at every single call of a save.
#include "game/save/SaveFile.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "game/save/JsonSafe.h"
#include "game/save/SaveFileFormat.h"
#include "tests/game/save/SaveTestSupport.h"

using Core::JsonSafe;
using Core::SaveFile;

namespace {

const std::string kSaveError = "{GameLog} => {JSONController} - (<color=red>Error</color>) - Save_JSON -> ";

TEST(SaveFile, ReadTellsAMissingFileFromAnUnreadableOne) {
  savetest::ScratchFolder folder;
  EXPECT_EQ(SaveFile::Read(folder.File("none")).status, SaveFile::ReadStatus::Missing);
  EXPECT_EQ(SaveFile::Read(folder.path()).status, SaveFile::ReadStatus::Unreadable);
  savetest::WriteText(folder.File("f"), std::string(50000, 'x'));
  SaveFile::ReadResult read = SaveFile::Read(folder.File("f"));
  EXPECT_EQ(read.status, SaveFile::ReadStatus::Ok);
  EXPECT_EQ(read.text, std::string(50000, 'x'));
}

TEST(SaveFile, ReplaceWritesTheWholeTextAndKeepsThePreviousFileAsBackup) {
  savetest::ScratchFolder folder;
  const std::string path = folder.File("data.json");
  EXPECT_EQ(SaveFile::Replace(path, "first"), "");
  EXPECT_EQ(savetest::ReadText(path), "first");
  EXPECT_FALSE(savetest::Exists(SaveFile::BackupPath(path)));
  EXPECT_EQ(SaveFile::Replace(path, "second"), "");
  EXPECT_EQ(savetest::ReadText(path), "second");
  EXPECT_EQ(savetest::ReadText(SaveFile::BackupPath(path)), "first");
  EXPECT_EQ(SaveFile::Replace(path, ""), "");
  EXPECT_EQ(savetest::ReadText(path), "");
  EXPECT_EQ(savetest::ReadText(SaveFile::BackupPath(path)), "second");
  EXPECT_FALSE(savetest::Exists(SaveFile::TempPath(path)));
}

TEST(SaveFile, ReplaceIntoAFolderThatDoesNotExistFailsWithTheReason) {
  savetest::ScratchFolder folder;
  const std::string error = SaveFile::Replace(folder.File("no/data.json"), "x");
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

TEST(SaveFile, AShortWriteIsCarriedOnToACompleteFile) {
  savetest::ScratchFolder folder;
  const std::string path = folder.File("data.json");
  SaveFile::FaultInjection shortWrite({{2, 0}});
  EXPECT_EQ(SaveFile::Replace(path, "0123456789"), "");
  EXPECT_EQ(savetest::ReadText(path), "0123456789");
  EXPECT_GT(shortWrite.Calls(), 3);
}

// One save of new records over an old save (the backup holding the same), with planned faults, seen
// from the controller.
class FaultySave : public ::testing::Test {
 protected:
  void SetUp() override {
    controller = &w.Open();
    for (int i = 0; i < 20; ++i) JsonSafe::Safe("old" + std::to_string(i), std::string(40, 'o'));
    controller->Save_JSON();
    oldText = savetest::ReadText(w.SavePath());
    oldRecords = JsonSafe::Item::Saving_Str();
    newRecords = oldRecords;
    newRecords.emplace_back("new", std::string(3000, 'n'));
    newText = Core::SaveFileFormat::Write(newRecords);
  }

  // Puts the old save and its backup back as they were and the new records into the store.
  void Reset() {
    ASSERT_EQ(SaveFile::Replace(w.SavePath(), oldText), "");
    savetest::WriteText(SaveFile::BackupPath(w.SavePath()), oldText);
    JsonSafe::Item::Replace(newRecords);
    w.ClearLog();
  }

  int CallsOfOneSave() {
    Reset();
    SaveFile::FaultInjection counting;
    controller->Save_JSON();
    return counting.Calls();
  }

  savetest::SaveWorld w;
  Core::JSONController* controller = nullptr;
  std::string oldText, newText;
  std::vector<Core::Key> oldRecords, newRecords;
};

TEST_F(FaultySave, AFailureAtAnyCallLeavesAWholeSaveThatLoadsAndIsLogged) {
  const int calls = CallsOfOneSave();
  ASSERT_GE(calls, 10);
  struct Kind {
    const char* name;
    std::vector<SaveFile::Fault> (*faults)(int n);
    bool mayPass = false;
  };
  const Kind kinds[] = {
      {"ENOSPC",
       [](int n) {
         return std::vector<SaveFile::Fault>{{n, ENOSPC}};
       }},
      {"EIO",
       [](int n) {
         return std::vector<SaveFile::Fault>{{n, EIO}};
       }},
      // A short write, and the disk full when the rest is written.
      {"short write",
       [](int n) {
         return std::vector<SaveFile::Fault>{{n, 0}, {n + 1, ENOSPC}};
       },
       true},
  };
  for (const Kind& kind : kinds) {
    for (int n = 1; n <= calls; ++n) {
      SCOPED_TRACE(std::string(kind.name) + " at call " + std::to_string(n));
      Reset();
      {
        SaveFile::FaultInjection faults(kind.faults(n));
        controller->Save_JSON();
      }
      const std::string onDisk = savetest::ReadText(w.SavePath());
      if (kind.mayPass && w.Logged("Saving Json")) {
        // The last call is no write and has no call after it: nothing failed.
        EXPECT_EQ(n, calls);
        EXPECT_EQ(onDisk, newText);
        continue;
      }
      EXPECT_TRUE(w.LoggedStartingWith(kSaveError));
      EXPECT_FALSE(w.Logged("Saving Json"));
      EXPECT_TRUE(onDisk == oldText || onDisk == newText);
      // The backup goes only once its whole replacement is there.
      EXPECT_TRUE(savetest::ReadText(SaveFile::BackupPath(w.SavePath())) == oldText);
      EXPECT_EQ(JsonSafe::Item::Saving_Str(), newRecords);
      controller->Load_JSON();
      EXPECT_TRUE(JsonSafe::Item::Saving_Str() == oldRecords || JsonSafe::Item::Saving_Str() == newRecords);
    }
  }
}

TEST_F(FaultySave, WithoutHardLinksTheBackupIsCopied) {
  const int calls = CallsOfOneSave();
  int succeeded = 0;
  for (int n = 1; n <= calls; ++n) {
    Reset();
    std::filesystem::remove(SaveFile::BackupPath(w.SavePath()));
    {
      SaveFile::FaultInjection noLinks({{n, EPERM}});
      controller->Save_JSON();
    }
    if (!w.Logged("Saving Json")) continue;
    ++succeeded;
    EXPECT_EQ(savetest::ReadText(w.SavePath()), newText);
    EXPECT_EQ(savetest::ReadText(SaveFile::BackupPath(w.SavePath())), oldText);
  }
  EXPECT_EQ(succeeded, 1);  // only the link call has a way around its failure
}

}  // namespace
