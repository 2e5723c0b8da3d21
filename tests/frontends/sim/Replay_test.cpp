// The replay file: written and read back, refused line by line, read only from a regular file.
#include "frontends/sim/Replay.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "frontends/sim/PlayerActionText.h"
#include "tests/scenes/NightWorld.h"

namespace {

// Checks the text form of a replay and its trip through the file system. Sample() builds the
// replay most tests start from; it goes through Text and Read in memory, or through Save and Load
// on disk, and is compared by its fields or by its text. Read and Load give a result that tests
// false and put the reason in the caller's string, while Save returns the reason itself, empty on
// success. Tests that touch the disk work in the folder NightWorld::DataDir() names.
Replay Sample() {
  Replay replay;
  replay.scene = "Night3";
  // 2^64 - 1, the largest unsigned 64-bit value: a reader that went through a signed integer or a
  // double would not give it back.
  replay.seed = 18446744073709551615ull;
  replay.spareContinue = true;
  // The times rise, since a replay whose inputs go back in time is refused. The second has nine
  // decimals, down to the nanosecond, and its action is the one that carries a number.
  replay.inputs = {{0.5, PlayerAction{PlayerAction::Kind::Lamp}},
                   {1.016666667, PlayerAction{PlayerAction::Kind::Camera, 4}},
                   {33.25, PlayerAction{PlayerAction::Kind::Background}}};
  return replay;
}

TEST(Replay, ReadsBackWhatItWroteToTheNanosecond) {
  const Replay replay = Sample();
  std::string error;
  const auto read = Replay::Read(replay.Text(), error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->scene, "Night3");
  EXPECT_EQ(read->seed, replay.seed);
  EXPECT_TRUE(read->spareContinue);
  ASSERT_EQ(read->inputs.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    // Both sides become engine durations first, so the check is on the time the engine would use
    // and not on the last bits of a double.
    EXPECT_EQ(engine::Seconds(read->inputs[i].at), engine::Seconds(replay.inputs[i].at));
    EXPECT_EQ(PlayerActionText::Name(read->inputs[i].action),
              PlayerActionText::Name(replay.inputs[i].action));
  }
  EXPECT_EQ(read->Text(), replay.Text());
}

// One refused text and a fragment its error must contain; the rest of the message is free to
// change.
struct BadReplay {
  const char* text;
  const char* error;
};

class BadReplays : public testing::TestWithParam<BadReplay> {};

TEST_P(BadReplays, AreRefusedNamingTheLine) {
  std::string error;
  EXPECT_FALSE(Replay::Read(GetParam().text, error));
  EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadReplays,
    testing::Values(BadReplay{"", "empty"}, BadReplay{"a save file\n", "line 1: not a Night Desk replay"},
                    BadReplay{"nightdesk replay 1\nscene Night1\n", "no scene or no seed"},
                    BadReplay{"nightdesk replay 1\nseed 4\n", "no scene or no seed"},
                    BadReplay{"nightdesk replay 1\nscene Night1\nseed -4\n", "line 3: the seed"},
                    BadReplay{"nightdesk replay 1\nscene Night1\nseed 4\nspare-continue 2\n",
                              "line 4: spare-continue"},
                    BadReplay{"nightdesk replay 1\nscene Night1\nseed 4\n2.0 lamp\n1.0 dog\n",
                              "line 5: the inputs go back"},
                    BadReplay{"nightdesk replay 1\nscene Night1\nseed 4\n2.0 jump\n", "line 4: \"2.0 jump\""},
                    BadReplay{"nightdesk replay 1\nscene Night1\nseed 4\nnan lamp\n", "line 4"}));

TEST(Replay, IsSavedAndLoadedAsAFile) {
  const auto path = (NightWorld::DataDir() / "night.replay").string();
  ASSERT_EQ(Sample().Save(path), "");
  std::string error;
  const auto loaded = Replay::Load(path, error);
  ASSERT_TRUE(loaded) << error;
  EXPECT_EQ(loaded->Text(), Sample().Text());
  // A finished save must leave nothing behind under the temporary name beside the target.
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(Replay, IsNotReadFromAFolderOrAPipeAndSaysWhy) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "node's file system, under the browser build's tests, makes no FIFOs";
#endif
  const auto dir = NightWorld::DataDir();
  const auto pipe = dir / "fifo";
  // Opening a FIFO to read normally waits for a writer, and none comes here, so a Load that simply
  // opened the path would hang the test instead of failing it. mkfifo also fails if the name is
  // taken.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  for (const auto& path : {dir, pipe}) {
    std::string error;
    EXPECT_FALSE(Replay::Load(path.string(), error));
    EXPECT_NE(error.find("cannot read " + path.string()), std::string::npos) << error;
  }
}

// `--record PATH` once renamed its file over a device node and a FIFO.
TEST(Replay, IsWrittenOnlyOverARegularFileOrWhereNothingIsAndFollowsALink) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "node's file system, under the browser build's tests, makes no FIFOs";
#endif
  const auto dir = NightWorld::DataDir();
  const auto pipe = dir / "fifo";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  for (const std::filesystem::path& path : {pipe, dir, std::filesystem::path("/dev/null")}) {
    const std::string error = Sample().Save(path.string());
    EXPECT_NE(error.find("is not a regular file"), std::string::npos) << error;
  }
  // The refusal alone is not enough: a save that renamed its file over the path would have turned
  // these into regular files.
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));

  const auto file = dir / "kept.replay";
  const auto link = dir / "last.replay";
  // The temporary stream closes at the end of this statement, so the old content is in the file
  // before the link is made and saved through.
  std::ofstream(file) << "an older night";
  std::filesystem::create_symlink(file, link);
  EXPECT_EQ(Sample().Save(link.string()), "") << "the file the link names is replaced";
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  std::string error;
  // Read by the file's own name, not the link's: the old content is no replay, so loading succeeds
  // only if the save reached the target.
  ASSERT_TRUE(Replay::Load(file.string(), error)) << error;
  const auto dangling = dir / "dangling.replay";
  std::filesystem::create_symlink(dir / "gone", dangling);
  EXPECT_NE(Sample().Save(dangling.string()).find("a link to nothing"), std::string::npos);
  // The parent folder does not exist; any reason will do, as long as there is one.
  EXPECT_NE(Sample().Save((dir / "nowhere").string() + "/x.replay"), "");
}

TEST(Replay, SaysWhereTheNightsNumbersBeganWhenAnyWereDrawnBeforeIt) {
  Replay replay = Sample();
  // With draws at zero the line is left out of the text altogether.
  EXPECT_EQ(replay.Text().find("draws"), std::string::npos) << "a night built first needs no line";
  replay.draws = 52;
  std::string error;
  const auto read = Replay::Read(replay.Text(), error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->draws, 52u);
  EXPECT_FALSE(Replay::Read("nightdesk replay 1\nscene Night1\nseed 4\ndraws -1\n", error));
  EXPECT_NE(error.find("line 4: draws"), std::string::npos) << error;
}

}  // namespace
