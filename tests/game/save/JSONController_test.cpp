// The save controller: load on creation, saves on pause, focus loss, disable and request, pre-save
// callbacks, the backup fallback and the lines it logs.
#include "game/save/JSONController.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <stdexcept>

#include "engine/core/Routine.h"
#include "game/save/JsonSafe.h"
#include "game/save/PlayerPrefsSafe.h"
#include "game/save/PlayerPrefsSafeX.h"
#include "game/save/PrefsSettings.h"
#include "game/save/SaveFile.h"
#include "tests/game/save/SaveTestSupport.h"

using Core::JSONController;
using Core::JsonSafe;
using Core::Key;

namespace {

// A first start: nothing is wrong, so the line is no error.
const std::string kMissing =
    "{GameLog} => {JSONController} - LoadFromFile -> No save file yet; the first save writes it";
// The error constants are prefixes: a test appends the expected reason, or matches only the
// beginning with LoggedStartingWith when the reason does not matter.
const std::string kLoadError =
    "{GameLog} => {JSONController} - (<color=red>Error</color>) - LoadFromFile -> ";
const std::string kSaveError = "{GameLog} => {JSONController} - (<color=red>Error</color>) - Save_JSON -> ";
// The same source without the error mark, for a load that met something unusual but left a usable
// store: unsaved changes kept, or the backup read.
const std::string kLoadNote = "{GameLog} => {JSONController} - LoadFromFile -> ";

std::vector<Key> Store() {
  return JsonSafe::Item::Saving_Str();
}

// Google Test builds a new fixture for each test, so each has its own world and save path. Text
// planted before w.Open() is what the load on creation reads; planted afterwards, it stands for a
// file changed from outside, which only a later Load_JSON sees.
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
  // An empty store becomes an empty JSON array. A file of no bytes would be refused at the next
  // load, as the "Empty" case further down shows.
  EXPECT_EQ(Saved(), "[]");
  EXPECT_TRUE(w.Logged("Saving Json"));
}

TEST_F(Controller, CreationLoadsTheFileIntoTheStore) {
  Plant(R"([{"key":"b","value":"2"},{"key":"a","value":"1"}])");
  w.Open();
  EXPECT_TRUE(w.Logged("Laod Json"));
  // The vectors are compared by position, so this also proves that loading keeps the order of the
  // file and does not sort by key.
  EXPECT_EQ(Store(), (std::vector<Key>{{"b", "2"}, {"a", "1"}}));
}

TEST_F(Controller, ASaveWritesTheStoreInItsOrderAndKeepsThePreviousFileAsBackup) {
  JSONController& c = w.Open();
  JsonSafe::Safe("b", "2");
  JsonSafe::Safe("a", "1");
  c.Save_JSON();
  const std::string first = Saved();
  EXPECT_EQ(first, R"([{"key":"b","value":"2"},{"key":"a","value":"1"}])");
  // Storing under a known key changes the record where it stands, so "b" stays ahead of "a" in the
  // second file.
  JsonSafe::Safe("b", "3");
  c.Save_JSON();
  EXPECT_EQ(Saved(), R"([{"key":"b","value":"3"},{"key":"a","value":"1"}])");
  // The backup is the whole file from before this save, one generation back, and the temporary
  // file must be gone once the save has ended.
  EXPECT_EQ(savetest::ReadText(Core::SaveFile::BackupPath(w.SavePath())), first);
  EXPECT_FALSE(savetest::Exists(Core::SaveFile::TempPath(w.SavePath())));
}

// One preference of every kind and a few arrays, saved: hashing, masking, number texts and Base64 blocks
// all meet in these bytes, which every build (native with OpenSSL, the browser's portable code) must
// write alike, so that a save moves between them.
TEST_F(Controller, ASaveOfEveryKindOfPreferenceIsTheSameBytesOnEveryBuild) {
  if (PrefsSettings::kSalt != 795573325 || PrefsSettings::kHashMultiplier != 73244475) {
    GTEST_SKIP() << "the bytes below are those of the default masking constants";
  }
  JSONController& c = w.Open();
  // A number takes two records, the masked value and then its guard. Here 3 ^ 795573325 =
  // 795573326 opens the expected text, followed by 541708869, the guard of 3.
  PlayerPrefsSafe::SetInt("currentNight", 3);
  PlayerPrefsSafe::SetFloat("Music", 0.35f);
  PlayerPrefsSafe::SetDouble("ratio", -1.0 / 3.0);
  // A double keeps its power, with the salt as exponent, in the main record and its plain text in
  // the guard. The salt is odd, so -1 stays -1 and both records read "-1"; -1/3 shrinks below the
  // smallest double and leaves "-0", with the sign kept.
  PlayerPrefsSafe::SetDouble("sign", -1.0);
  PlayerPrefsSafe::SetBInt("big", *BigInteger::Parse("-123456789012345678901234567890"));
  // A string has one record and no guard. The mask byte is 0x4D, so the leading '1' (0x31) is
  // written as 7C, and the two UTF-8 bytes of the last letter, C3 BC, as 8E F1.
  PlayerPrefsSafe::SetString("LastSessionTimeSystem", "12/25/2025 23:59:59 \u00fc");
  // A bool is stored as the integer 1 or 0: 1 ^ 795573325 = 795573324, and the guard 824515495 is
  // the one SetInt writes for 1.
  PlayerPrefsSafeX::SetBool("GameWin", true);
  // A long is cut into two 32-bit halves, low half first, each with its own guard, so it fills
  // four records. The bits here are 0xEDCBA98765432110; the low half 0x65432110 masked with the
  // salt gives 1244159325, and the high half, negative as a 32-bit integer, gives -1029646902.
  PlayerPrefsSafeX::SetLong("long", -0x123456789ABCDEF0LL);
  PlayerPrefsSafeX::SetFloatArray("floats", {0.5f, -2.25f, 1e-30f});
  PlayerPrefsSafeX::SetDoubleArray("doubles", {0.1, -1e300});
  PlayerPrefsSafeX::SetBoolArray("bools", {true, false, true, true});
  PlayerPrefsSafeX::SetStringArray("strings", std::vector<std::string>{"a", "\u00fc|"});
  PlayerPrefsSafeX::SetColor("color", engine::Color{0.25f, 0.5f, 0.75f, 1.0f});
  c.Save_JSON();
  // The records stand in the order of the calls above, so moving a call changes the expected text
  // even though no value changes. The three numeric and bool setters aside, arrays and the color
  // take one record each, which are the last five.
  EXPECT_EQ(Saved(), R"([{"key":"9A7A8595282541B67696F45DE1F3411B0C0C14688A982521A94EBCCF3FE15142",)"
                     R"("value":"795573326"})"
                     R"(,{"key":"7CD30FE0BB160B7B9F518C9FBC9A92AB199676F177F3275CD4E715747D22D050",)"
                     R"("value":"541708869"})"
                     R"(,{"key":"6EB00B4B2614A144D41CCDF709017A675953FAE2DF6CFD6B397BD9E4D8708461",)"
                     R"("value":"299388798"})"
                     R"(,{"key":"48C555538B6B5CC2638BD6E201D41F7FD33BD4584B9EA49B367B3860411560A3",)"
                     R"("value":"969982573"})"
                     R"(,{"key":"2F04A79EF13B95C1F6A2EBB41FD14762468C9EA28A8C07DEC25849CE2187963A",)"
                     R"("value":"-0"})"
                     R"(,{"key":"A88035EBFB8C5FA1318BD9BAEFF4DFE902B977A5699BA503ABA4DE7DF8969038",)"
                     R"("value":"-0.3333333333333333"})"
                     R"(,{"key":"0B6F395CA14AC202374D5CFF678B71157D0BEF7E00C3045E9B80AAB4FFB85276",)"
                     R"("value":"-1"})"
                     R"(,{"key":"282F83D25C45AC97F315B0BA135FF5FFC2C8E26035FF860C82C16685B94AE41E",)"
                     R"("value":"-1"})"
                     R"(,{"key":"2A21FE6D592A19B7DE898B50EB53C429608DE1A66F3E9F62DA19714A770553D1",)"
                     R"("value":"-123456789012345678901554738845"})"
                     R"(,{"key":"00EB31FBD9BC22FDB1825F18B71A9106C7EA27E51F8DD24EFD93ABFD6BE73169",)"
                     R"("value":"662309749559241143298625370351449097384118774"})"
                     R"(,{"key":"2DB03E1DC842E9367A4F6D8669F1D5FB58734A1F2CA84C9CEB75596BFB6DA359",)"
                     R"("value":"7C7F627F78627F7D7F786D7F7E7778747778746D8EF1"})"
                     R"(,{"key":"BF55DB36DEDCA9404340E9E00BB31C8B0B1C59D9C3616F1222814F6460CB22DB",)"
                     R"("value":"795573324"})"
                     R"(,{"key":"2853E284B6CF66D8D0B20C53332F781E1B2642D7E9BD383DAC4D5E2EDC3500E9",)"
                     R"("value":"824515495"})"
                     R"(,{"key":"0AEC7486FA822EC1B1852550FDB940069D09E0A80A7C2FC89AFB057C036735AB",)"
                     R"("value":"1244159325"})"
                     R"(,{"key":"3C8B8D0942D6335E61F7518597A6C3E6955DFF6B02FFA2CE3EB02677FE5F078B",)"
                     R"("value":"62285252"})"
                     R"(,{"key":"886B82A52A12295EBC717E3FC05AB093608D246D3CE12E7FEF0CF4E4D77A0142",)"
                     R"("value":"-1029646902"})"
                     R"(,{"key":"8DA0836299760D422A97D9FFC9D84E6FD11F896D89ADD6110487FFEA7A43FAD0",)"
                     R"("value":"1848270407"})"
                     R"(,{"key":"4B379441613442E9BD746F463554D9E27AA22D4D4AA4AA7C84F3192997BC2200",)"
                     R"("value":"0C0C0C0C0C09750C0C0F090C14080624091C7070"})"
                     R"(,{"key":"117079A22E1ED790D17D349ADCD1082C40F4F9F6406F88C33D6100318AA22C80",)"
                     R"("value":"0E073C1720172017202F26622305180C2409372603627970"})"
                     R"(,{"key":"00F03B344B0597ED6F759E8DFF6CE3A5A8151623997D33C209EE45BB40004F40",)"
                     R"("value":"0C2A1C0C0C0C0C03"})"
                     R"(,{"key":"E967D16DAE74A49B5E0E051225C5DAC0D76E5E38F13DD1628028CBCE108C25B6",)"
                     R"("value":"0C3A080E312C8EF131"})"
                     R"(,{"key":"74284D9DCBCC09928CA5D7D6187270A62AC1B58CCDC4A44B81E47257FFA53B9E",)"
                     R"("value":"0C0C0C0C2A09790C0C0C0C620C0C0F0C1D3A0C0C2A097570"}])");
}

TEST_F(Controller, ALoadWithNothingUnsavedReplacesTheStoreWithTheFile) {
  JSONController& c = w.Open();
  JsonSafe::Safe("mine", "1");
  c.Save_JSON();
  Plant(R"([{"key":"theirs","value":"2"}])");
  // The save just made has cleared the unsaved state, so the file wins and "mine" is dropped
  // instead of being merged with the new record.
  c.Load_JSON();
  EXPECT_EQ(Store(), (std::vector<Key>{{"theirs", "2"}}));
  EXPECT_FALSE(JsonSafe::Item::HasUnsavedChanges());
}

TEST_F(Controller, ALoadKeepsChangesNoSaveHasWrittenSaysWhyAndTheNextSaveWritesThem) {
  JSONController& c = w.Open();
  JsonSafe::Safe("saved", "1");
  c.Save_JSON();
  JsonSafe::Safe("won", "2");
  // Lines from opening and from the first save are dropped, so the checks below speak of this load
  // alone.
  w.ClearLog();
  // The file holds only "saved". Taking it over would lose "won", which exists nowhere but in the
  // store, so the load stands back.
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
  // Writing an equal value must not count as a change, or the next load would be turned away
  // although the store and the file agree.
  JsonSafe::Safe("a", "1");
  EXPECT_FALSE(JsonSafe::Item::HasUnsavedChanges());
  // A deletion does count: if it did not, a load could bring the deleted key back from the file.
  JsonSafe::DeleteKey("a");
  EXPECT_TRUE(JsonSafe::Item::HasUnsavedChanges());
}

TEST_F(Controller, AFailedSaveKeepsItsChangesAcrossASceneSwitchUntilASaveWritesThem) {
  w.Open("First");
  JsonSafe::Safe("currentNight", "1");
  JSONController::singleton()->Save_JSON();
  JsonSafe::Safe("currentNight", "2");
  {
    // The disk fails until the end of this block, which covers the explicit save and also the one
    // made when LoadNow unloads the first scene. The second controller therefore starts while the
    // file still says 1 and the store says 2, and its load must keep the 2.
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
  // LastTrouble tells of the latest outcome and does not pile up: the save that succeeds sets it
  // back to None.
  EXPECT_EQ(JSONController::LastTrouble(), JSONController::Trouble::None);
}

TEST_F(Controller, AfterSavesFailedToTheEndARestartReadsWhatWasSavedBeforeTheFailure) {
  savetest::ScratchFolder folder;
  // Opens a game in a world of the test's own. Both worlds get the same folder, which is all that
  // passes from one run to the next, so the second acts as a restart of the first.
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
    // The optional is filled only now so that the save of "1" could succeed. From here on the
    // saves fail, including the one made while the first world is torn down, which would otherwise
    // write the 2 and defeat the test.
    disk.emplace();
    JSONController::singleton()->Save_JSON();
  }
  engine::World second;
  open(second);
  // The unsaved 2 was in the first world's store and went with it; the second world has nothing
  // unsaved, so it takes the file as it is.
  EXPECT_EQ(Store(), (std::vector<Key>{{"currentNight", "1"}}));
}

TEST_F(Controller, ASaveWithNoPreSaveCallbacksStillWritesTheFile) {
  JSONController& c = w.Open();
  // An assertion, not an expectation: with a callback in the list, the rest of the test would say
  // nothing about saving without one.
  ASSERT_TRUE(JSONController::OnQuiteSave().Empty());
  JsonSafe::Safe("won", "1");
  c.Save_JSON();
  EXPECT_EQ(Saved(), R"([{"key":"won","value":"1"}])");
  EXPECT_FALSE(w.LoggedStartingWith(kSaveError));
}

TEST_F(Controller, PreSaveCallbacksRunInTheOrderAddedBeforeTheWrite) {
  JSONController& c = w.Open();
  // Both callbacks store under one key, so the last to run decides the value. The reverse order
  // would save "first", and callbacks run after the write would leave "x" out of the file.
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
  // The exception does not leave Save_JSON; its text becomes the reason in the error line. It
  // comes before the write, so the file keeps 1 while the store keeps the newer 2 for a later
  // save.
  c.Save_JSON();
  EXPECT_TRUE(w.Logged(kSaveError + "settings gone"));
  EXPECT_EQ(Saved(), R"([{"key":"a","value":"1"}])");
  EXPECT_EQ(Store(), (std::vector<Key>{{"a", "2"}}));
}

TEST_F(Controller, PauseAndFocusLossSaveButResumeAndFocusGainDoNot) {
  w.Open();
  JsonSafe::Safe("a", "1");
  // Resume and focus gain are sent first, while no file exists, so a save by either would show as
  // a file at the path.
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
  // Unloading the first scene saves, and the controller created in the second one loads. No
  // Save_JSON call is made here, so the file can come only from the scene switch.
  w.world.scenes().LoadNow("Second");
  EXPECT_EQ(Saved(), R"([{"key":"a","value":"1"}])");
  EXPECT_EQ(Store(), (std::vector<Key>{{"a", "1"}}));
  ASSERT_TRUE(JSONController::singleton());
  // The departing controller must not leave the slot empty or still pointing into the first scene.
  EXPECT_EQ(JSONController::singleton()->gameObject().scene().name(), "Second");
}

TEST_F(Controller, ACallbackAddedInAnEarlierSceneStillRunsAtLaterSaves) {
  w.Open("First");
  JSONController::OnQuiteSave().Add(engine::Callback<>::Shared([] { JsonSafe::Safe("from first", "yes"); }));
  w.world.scenes().Register(
      "Second", [](engine::Scene& scene) { scene.CreateObject("Save").AddComponent<JSONController>(); });
  w.world.scenes().LoadNow("Second");
  // The save during the scene switch has already run the callback once. Deleting its key makes
  // sure that only another run, at the save below, can bring it back.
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
  // Time has to move on before the check, as the destruction is carried out by the world's step.
  w.world.AdvanceSeconds(0.1);
  // The slot does not fall back to the first controller, although that one still exists: removing
  // the newest leaves no singleton.
  EXPECT_FALSE(JSONController::singleton());
}

TEST_F(Controller, AnUnreadableFileFallsBackToTheBackup) {
  // The text stops inside a record, like a write that was cut off, so it does not parse and the
  // load turns to the backup planted below. The line is a note, not an error, but still names the
  // reason.
  Plant("[{\"key\":\"a\",\"val");
  savetest::WriteText(Core::SaveFile::BackupPath(w.SavePath()), R"([{"key":"a","value":"old"}])");
  w.Open();
  EXPECT_EQ(Store(), (std::vector<Key>{{"a", "old"}}));
  EXPECT_TRUE(w.Logged(kLoadNote + "Loaded the previous save from " + w.SavePath() + ".bak: " + w.SavePath() +
                       " is not a save file (the file is not valid JSON text)"));
}

// The name becomes the suffix of the test's name. The text is a std::string because the "Binary"
// case begins with a zero byte, where a plain C string would end.
struct BadFile {
  const char* name;
  std::string text;
};

class UnreadableSaveFile : public Controller, public ::testing::WithParamInterface<BadFile> {};

TEST_P(UnreadableSaveFile, LeavesTheStoreUsableAndTheControllerInItsSlot) {
  Plant(GetParam().text);
  // No backup is planted, so the load has nothing to fall back on; a record already in the store
  // shows that a refused file neither empties nor replaces it.
  JsonSafe::Item::Replace({{"before", "1"}});  // what an earlier load left
  JSONController& c = w.Open();
  EXPECT_EQ(Store(), (std::vector<Key>{{"before", "1"}}));
  EXPECT_TRUE(w.LoggedStartingWith(kLoadError));
  EXPECT_EQ(JSONController::singleton().Get(), &c);
  JsonSafe::Safe("after", "2");
  EXPECT_EQ(JsonSafe::GetSafe("after"), "2");
}

// "Null" and "NotAnArray" are valid JSON of the wrong shape, and the others fail as text. In
// "NotUtf8" the byte C3 opens a two-byte character that 28 cannot continue. "Binary" passes its
// length, 4, so that the leading zero byte is kept.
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
  // The number 42 is no object and the last element has no value, which makes the 2 skipped
  // entries; the good record beside them still loads.
  Plant(R"([{"key":"a","value":"1"},42,{"key":"b"}])");
  w.Open();
  EXPECT_EQ(Store(), (std::vector<Key>{{"a", "1"}}));
  EXPECT_TRUE(w.LoggedStartingWith(kLoadError + "Skipped 2 entries"));
}

TEST_F(Controller, AFolderInPlaceOfTheFileIsUnreadableNotFatal) {
  // A folder at the save path can be neither read as a file nor replaced by one, so load and save
  // both fail, each with a logged line and no exception reaching the test.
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
    // Makes the write of the temporary file fail as a full disk would. The new text goes to that
    // file first, so the failure comes before the real save is touched; the half-made file is then
    // removed.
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
  // Opening the controller does not start the periodic save; the routine has to be started by
  // hand. It waits before it saves, so with a period of 2 nothing is logged at 1.9 seconds, one
  // save at 2.1 and the second by 4.1.
  c.StartCoroutine(c.Saving_Time());
  w.world.AdvanceSeconds(1.9);
  EXPECT_EQ(w.LogCount("Save Corut"), 0u);
  w.world.AdvanceSeconds(0.2);
  EXPECT_EQ(w.LogCount("Save Corut"), 1u);
  w.world.AdvanceSeconds(2.0);
  EXPECT_EQ(w.LogCount("Save Corut"), 2u);
  // The routine's line and the save's own line come in equal number, so each period made exactly
  // one save and nothing else saved meanwhile.
  EXPECT_EQ(w.LogCount("Saving Json"), 2u);
}

TEST_F(Controller, SavingTimeWithAZeroPeriodSavesOncePerFrame) {
  JSONController& c = w.Open();
  // Time_Saving is left at its initial zero. The routine must still give way once per frame, or
  // this call would never return. The bounds of 2 and 4 leave room for how the starting frame
  // counts.
  c.StartCoroutine(c.Saving_Time());
  for (int i = 0; i < 4; ++i) w.world.AdvanceSeconds(0.5);
  EXPECT_GE(w.LogCount("Save Corut"), 2u);
  EXPECT_LE(w.LogCount("Save Corut"), 4u);
}

TEST_F(Controller, EveryLineIsAtInformationLevel) {
  Plant("null");
  JSONController& c = w.Open();
  c.Save_JSON();
  // The planted "null" makes the load fail, so the lines checked include an error line: its red
  // mark is only text, and the level stays Info.
  for (const engine::LogLine& line : w.world.log().Lines())
    EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
}

}  // namespace
