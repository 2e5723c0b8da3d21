// The save controller: load on creation, saves on pause, focus loss, disable and request, pre-save
// callbacks, the backup fallback and the lines it logs.
#include "game/save/JSONController.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <stdexcept>

#include "engine/core/Routine.h"
#include "game/save/JsonSafe.h"
#include "game/save/SaveFile.h"
#include "tests/game/save/SaveTestSupport.h"

using Core::JSONController;
using Core::JsonSafe;
using Core::Key;

namespace {

const std::string kMissing =
    "{GameLog} => {JSONController} - (<color=red>Error</color>) - LoadFromFile -> File not found!";
const std::string kLoadError =
    "{GameLog} => {JSONController} - (<color=red>Error</color>) - LoadFromFile -> ";
const std::string kSaveError = "{GameLog} => {JSONController} - (<color=red>Error</color>) - Save_JSON -> ";
const std::string kLoadNote = "{GameLog} => {JSONController} - LoadFromFile -> ";

std::vector<Key> Store() {
  return JsonSafe::Item::Saving_Str();
}

class Controller : public ::testing::Test {
 protected:
  void Plant(const std::string& text) { savetest::WriteText(w.SavePath(), text); }
  std::string Saved() { return savetest::ReadText(w.SavePath()); }
  savetest::SaveWorld w;
};

TEST_F(Controller, FirstStartWithoutAFileLogsItKeepsTheStoreEmptyAndTheFirstSaveCreatesIt) {
  JSONController& c = w.Open();
  EXPECT_TRUE(w.Logged(kMissing));
  EXPECT_TRUE(Store().empty());
  EXPECT_EQ(JSONController::singleton().Get(), &c);
  EXPECT_EQ(c.SavePath, w.SavePath());
  EXPECT_FALSE(savetest::Exists(w.SavePath()));
  c.Save_JSON();
  EXPECT_EQ(Saved(), "[]");
  EXPECT_TRUE(w.Logged("Saving Json"));
}

TEST_F(Controller, CreationLoadsTheFileIntoTheStore) {
  Plant(R"([{"key":"b","value":"2"},{"key":"a","value":"1"}])");
  w.Open();
  EXPECT_TRUE(w.Logged("Laod Json"));
  EXPECT_EQ(Store(), (std::vector<Key>{{"b", "2"}, {"a", "1"}}));
}

TEST_F(Controller, ASaveWritesTheStoreInItsOrderAndKeepsThePreviousFileAsBackup) {
  JSONController& c = w.Open();
  JsonSafe::Safe("b", "2");
  JsonSafe::Safe("a", "1");
  c.Save_JSON();
  const std::string first = Saved();
  EXPECT_EQ(first, R"([{"key":"b","value":"2"},{"key":"a","value":"1"}])");
  JsonSafe::Safe("b", "3");
  c.Save_JSON();
  EXPECT_EQ(Saved(), R"([{"key":"b","value":"3"},{"key":"a","value":"1"}])");
  EXPECT_EQ(savetest::ReadText(Core::SaveFile::BackupPath(w.SavePath())), first);
  EXPECT_FALSE(savetest::Exists(Core::SaveFile::TempPath(w.SavePath())));
}

TEST_F(Controller, ALoadWithNothingUnsavedReplacesTheStoreWithTheFile) {
  JSONController& c = w.Open();
  JsonSafe::Safe("mine", "1");
  c.Save_JSON();
  Plant(R"([{"key":"theirs","value":"2"}])");
  c.Load_JSON();
  EXPECT_EQ(Store(), (std::vector<Key>{{"theirs", "2"}}));
  EXPECT_FALSE(JsonSafe::Item::HasUnsavedChanges());
}

TEST_F(Controller, ALoadKeepsChangesNoSaveHasWrittenSaysWhyAndTheNextSaveWritesThem) {
  JSONController& c = w.Open();
  JsonSafe::Safe("saved", "1");
  c.Save_JSON();
  JsonSafe::Safe("won", "2");
  w.ClearLog();
  c.Load_JSON();
  EXPECT_EQ(Store(), (std::vector<Key>{{"saved", "1"}, {"won", "2"}}));
  EXPECT_TRUE(w.Logged(kLoadNote + "The store holds changes not yet written to " + w.SavePath() +
                       "; it is kept, and the next save writes it"));
  EXPECT_FALSE(w.Logged("Laod Json"));
  c.Save_JSON();
  EXPECT_EQ(Saved(), R"([{"key":"saved","value":"1"},{"key":"won","value":"2"}])");
}

TEST_F(Controller, StoringWhatTheStoreAlreadyHoldsIsNoUnsavedChange) {
  JSONController& c = w.Open();
  JsonSafe::Safe("a", "1");
  EXPECT_TRUE(JsonSafe::Item::HasUnsavedChanges());
  c.Save_JSON();
  EXPECT_FALSE(JsonSafe::Item::HasUnsavedChanges());
  JsonSafe::Safe("a", "1");
  EXPECT_FALSE(JsonSafe::Item::HasUnsavedChanges());
  JsonSafe::DeleteKey("a");
  EXPECT_TRUE(JsonSafe::Item::HasUnsavedChanges());
}

TEST_F(Controller, AFailedSaveKeepsItsChangesAcrossASceneSwitchUntilASaveWritesThem) {
  w.Open("First");
  JsonSafe::Safe("currentNight", "1");
  JSONController::singleton()->Save_JSON();
  JsonSafe::Safe("currentNight", "2");
  {
    savetest::FailingDisk disk;
    JSONController::singleton()->Save_JSON();
    EXPECT_EQ(JSONController::LastTrouble(), JSONController::Trouble::WriteFailed);
    w.world.scenes().Register(
        "Second", [](engine::Scene& scene) { scene.CreateObject("Save").AddComponent<JSONController>(); });
    w.world.scenes().LoadNow("Second");
  }
  EXPECT_EQ(Store(), (std::vector<Key>{{"currentNight", "2"}}));
  EXPECT_EQ(Saved(), R"([{"key":"currentNight","value":"1"}])");
  JSONController::singleton()->Save_JSON();
  EXPECT_EQ(Saved(), R"([{"key":"currentNight","value":"2"}])");
  EXPECT_EQ(JSONController::LastTrouble(), JSONController::Trouble::None);
}

TEST_F(Controller, AfterSavesFailedToTheEndARestartReadsWhatWasSavedBeforeTheFailure) {
  savetest::ScratchFolder folder;
  const auto open = [&](engine::World& world) {
    world.platform().SetPersistentDataPath(folder.path());
    world.scenes().Register(
        "Game", [](engine::Scene& scene) { scene.CreateObject("Save").AddComponent<JSONController>(); });
    world.scenes().LoadNow("Game");
  };
  {
    std::optional<savetest::FailingDisk> disk;  // outlives the world, whose unloading saves too
    engine::World first;
    open(first);
    JsonSafe::Safe("currentNight", "1");
    JSONController::singleton()->Save_JSON();
    JsonSafe::Safe("currentNight", "2");
    disk.emplace();
    JSONController::singleton()->Save_JSON();
  }
  engine::World second;
  open(second);
  EXPECT_EQ(Store(), (std::vector<Key>{{"currentNight", "1"}}));
}

TEST_F(Controller, ASaveWithNoPreSaveCallbacksStillWritesTheFile) {
  JSONController& c = w.Open();
  ASSERT_TRUE(JSONController::OnQuiteSave().Empty());
  JsonSafe::Safe("won", "1");
  c.Save_JSON();
  EXPECT_EQ(Saved(), R"([{"key":"won","value":"1"}])");
  EXPECT_FALSE(w.LoggedStartingWith(kSaveError));
}

TEST_F(Controller, PreSaveCallbacksRunInTheOrderAddedBeforeTheWrite) {
  JSONController& c = w.Open();
  JSONController::OnQuiteSave().Add(engine::Callback<>::Shared([] { JsonSafe::Safe("x", "first"); }));
  JSONController::OnQuiteSave().Add(engine::Callback<>::Shared([] { JsonSafe::Safe("x", "second"); }));
  c.Save_JSON();
  EXPECT_EQ(Saved(), R"([{"key":"x","value":"second"}])");
}

TEST_F(Controller, AFailingCallbackFailsTheSaveWithItsMessageAndWritesNothing) {
  JSONController& c = w.Open();
  JsonSafe::Safe("a", "1");
  c.Save_JSON();
  JsonSafe::Safe("a", "2");
  JSONController::OnQuiteSave().Add(
      engine::Callback<>::Shared([] { throw std::runtime_error("settings gone"); }));
  c.Save_JSON();
  EXPECT_TRUE(w.Logged(kSaveError + "settings gone"));
  EXPECT_EQ(Saved(), R"([{"key":"a","value":"1"}])");
  EXPECT_EQ(Store(), (std::vector<Key>{{"a", "2"}}));
}

TEST_F(Controller, PauseAndFocusLossSaveButResumeAndFocusGainDoNot) {
  w.Open();
  JsonSafe::Safe("a", "1");
  w.world.SendApplicationPause(false);
  w.world.SendApplicationFocus(true);
  EXPECT_FALSE(savetest::Exists(w.SavePath()));
  w.world.SendApplicationPause(true);
  EXPECT_EQ(Saved(), R"([{"key":"a","value":"1"}])");
  JsonSafe::Safe("a", "2");
  w.world.SendApplicationFocus(false);
  EXPECT_EQ(Saved(), R"([{"key":"a","value":"2"}])");
}

TEST_F(Controller, DisablingTheControllerSaves) {
  JSONController& c = w.Open();
  JsonSafe::Safe("a", "1");
  c.SetEnabled(false);
  EXPECT_EQ(Saved(), R"([{"key":"a","value":"1"}])");
}

TEST_F(Controller, UnloadingItsSceneSavesAndTheNextControllerReloadsTheFile) {
  w.Open("First");
  JsonSafe::Safe("a", "1");
  w.world.scenes().Register(
      "Second", [](engine::Scene& scene) { scene.CreateObject("Save").AddComponent<JSONController>(); });
  w.world.scenes().LoadNow("Second");
  EXPECT_EQ(Saved(), R"([{"key":"a","value":"1"}])");
  EXPECT_EQ(Store(), (std::vector<Key>{{"a", "1"}}));
  ASSERT_TRUE(JSONController::singleton());
  EXPECT_EQ(JSONController::singleton()->gameObject().scene().name(), "Second");
}

TEST_F(Controller, ACallbackAddedInAnEarlierSceneStillRunsAtLaterSaves) {
  w.Open("First");
  JSONController::OnQuiteSave().Add(engine::Callback<>::Shared([] { JsonSafe::Safe("from first", "yes"); }));
  w.world.scenes().Register(
      "Second", [](engine::Scene& scene) { scene.CreateObject("Save").AddComponent<JSONController>(); });
  w.world.scenes().LoadNow("Second");
  JsonSafe::DeleteKey("from first");
  JSONController::singleton()->Save_JSON();
  EXPECT_TRUE(JsonSafe::HasKey("from first"));
}

TEST_F(Controller, TheSingletonIsTheNewestControllerAndEmptiesWithItsScene) {
  JSONController& first = w.Open();
  EXPECT_EQ(JSONController::singleton().Get(), &first);
  JSONController& second =
      w.controller->gameObject().scene().CreateObject("Other").AddComponent<JSONController>();
  EXPECT_EQ(JSONController::singleton().Get(), &second);
  engine::Object::Destroy(second.gameObject());
  w.world.AdvanceSeconds(0.1);
  EXPECT_FALSE(JSONController::singleton());
}

TEST_F(Controller, AnUnreadableFileFallsBackToTheBackup) {
  Plant("[{\"key\":\"a\",\"val");
  savetest::WriteText(Core::SaveFile::BackupPath(w.SavePath()), R"([{"key":"a","value":"old"}])");
  w.Open();
  EXPECT_EQ(Store(), (std::vector<Key>{{"a", "old"}}));
  EXPECT_TRUE(w.LoggedStartingWith(kLoadError + "Not a save file"));
  EXPECT_TRUE(
      w.LoggedStartingWith("{GameLog} => {JSONController} - LoadFromFile -> Loaded the previous save"));
}

struct BadFile {
  const char* name;
  std::string text;
};

class UnreadableSaveFile : public Controller, public ::testing::WithParamInterface<BadFile> {};

TEST_P(UnreadableSaveFile, LeavesTheStoreUsableAndTheControllerInItsSlot) {
  Plant(GetParam().text);
  JsonSafe::Item::Replace({{"before", "1"}});  // what an earlier load left
  JSONController& c = w.Open();
  EXPECT_EQ(Store(), (std::vector<Key>{{"before", "1"}}));
  EXPECT_TRUE(w.LoggedStartingWith(kLoadError));
  EXPECT_EQ(JSONController::singleton().Get(), &c);
  JsonSafe::Safe("after", "2");
  EXPECT_EQ(JsonSafe::GetSafe("after"), "2");
}

INSTANTIATE_TEST_SUITE_P(Controller, UnreadableSaveFile,
                         ::testing::Values(BadFile{"Empty", ""}, BadFile{"Null", "null"},
                                           BadFile{"NotAnArray", R"({"key":"a","value":"1"})"},
                                           BadFile{"Truncated", R"([{"key":"a","value":"1"},{"ke)"},
                                           BadFile{"NotUtf8", "[{\"key\":\"\xC3\x28\",\"value\":\"1\"}]"},
                                           BadFile{"Binary", std::string("\0\x01\x02\xff", 4)}),
                         [](const ::testing::TestParamInfo<BadFile>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(Controller, ElementsThatAreNotRecordsAreSkippedWithALine) {
  Plant(R"([{"key":"a","value":"1"},42,{"key":"b"}])");
  w.Open();
  EXPECT_EQ(Store(), (std::vector<Key>{{"a", "1"}}));
  EXPECT_TRUE(w.LoggedStartingWith(kLoadError + "Skipped 2 entries"));
}

TEST_F(Controller, AFolderInPlaceOfTheFileIsUnreadableNotFatal) {
  std::filesystem::create_directory(w.SavePath());
  JSONController& c = w.Open();
  EXPECT_TRUE(w.LoggedStartingWith(kLoadError));
  c.Save_JSON();
  EXPECT_TRUE(w.LoggedStartingWith(kSaveError));
}

TEST_F(Controller, AFailedWriteLeavesThePreviousFileWholeAndTheStoreAsItWas) {
  JSONController& c = w.Open();
  JsonSafe::Safe("a", "1");
  c.Save_JSON();
  JsonSafe::Safe("a", "2");
  {
    Core::SaveFile::FaultInjection full({{2, ENOSPC}});
    c.Save_JSON();
  }
  EXPECT_TRUE(w.LoggedStartingWith(kSaveError + "write " + w.SavePath() + ".tmp: No space left on device"));
  EXPECT_EQ(Saved(), R"([{"key":"a","value":"1"}])");
  EXPECT_EQ(Store(), (std::vector<Key>{{"a", "2"}}));
  EXPECT_FALSE(savetest::Exists(Core::SaveFile::TempPath(w.SavePath())));
}

TEST_F(Controller, SavingTimeSavesEveryPeriodOnceStarted) {
  JSONController& c = w.Open();
  c.Time_Saving = 2.0f;
  c.StartCoroutine(c.Saving_Time());
  w.world.AdvanceSeconds(1.9);
  EXPECT_EQ(w.LogCount("Save Corut"), 0u);
  w.world.AdvanceSeconds(0.2);
  EXPECT_EQ(w.LogCount("Save Corut"), 1u);
  w.world.AdvanceSeconds(2.0);
  EXPECT_EQ(w.LogCount("Save Corut"), 2u);
  EXPECT_EQ(w.LogCount("Saving Json"), 2u);
}

TEST_F(Controller, SavingTimeWithAZeroPeriodSavesOncePerFrame) {
  JSONController& c = w.Open();
  c.StartCoroutine(c.Saving_Time());
  for (int i = 0; i < 4; ++i) w.world.AdvanceSeconds(0.5);
  EXPECT_GE(w.LogCount("Save Corut"), 2u);
  EXPECT_LE(w.LogCount("Save Corut"), 4u);
}

TEST_F(Controller, EveryLineIsAtInformationLevel) {
  Plant("null");
  JSONController& c = w.Open();
  c.Save_JSON();
  for (const engine::LogLine& line : w.world.log().Lines())
    EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
}

}  // namespace
