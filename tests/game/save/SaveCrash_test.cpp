// A process killed at random moments while it saves in a loop always leaves a whole save behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

#include "game/save/SaveFile.h"
#include "game/save/SaveFileFormat.h"
#include "tests/game/save/SaveTestSupport.h"

using Core::SaveFile;
using Core::SaveFileFormat;

namespace {

// Version k of the save: its number first, then records whose text depends on it.
std::string SaveText(long k) {
  std::vector<Core::Key> records{{"version", std::to_string(k)}};
  for (int i = 0; i < 30; ++i) {
    records.emplace_back("record" + std::to_string(i),
                         std::string(60 + (k % 7) * 20, static_cast<char>('a' + (k + i) % 26)));
  }
  return SaveFileFormat::Write(records);
}

// The version a file holds when it is byte for byte one whole save; -1 when it is anything else.
long WholeVersion(const std::string& text) {
  const std::string prefix = R"([{"key":"version","value":")";
  if (text.compare(0, prefix.size(), prefix) != 0) return -1;
  const long k = std::strtol(text.c_str() + prefix.size(), nullptr, 10);
  return SaveText(k) == text ? k : -1;
}

bool Loads(const std::string& text) {
  SaveFileFormat::ReadResult read = SaveFileFormat::Read(text);
  return read.readable && read.skipped == 0 && read.records.size() == 31;
}

void KillSelf(int) {
  kill(getpid(), SIGKILL);
}

// Saves versions from `first` on until the timer kills the process.
[[noreturn]] void SaveUntilKilled(const std::string& path, long first, long delayMicros) {
  signal(SIGALRM, KillSelf);
  itimerval timer{};
  timer.it_value.tv_sec = delayMicros / 1000000;
  timer.it_value.tv_usec = delayMicros % 1000000;
  setitimer(ITIMER_REAL, &timer, nullptr);
  for (long k = first;; ++k) SaveFile::Replace(path, SaveText(k));
}

TEST(SaveCrash, AKilledSaveLoopAlwaysLeavesTheOldOrANewerWholeFile) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "the browser build cannot fork a process to kill";
#endif
  savetest::ScratchFolder folder;
  const std::string path = folder.File("data.json");
  std::mt19937 random(20261223);
  std::uniform_int_distribution<long> delay(1, 3000);
  long last = -1;  // no file yet
  int midSave = 0;
  for (int round = 0; round < 1000; ++round) {
    const long killAfter = delay(random);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveUntilKilled(path, last + 1, killAfter);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;

    if (!savetest::Exists(path)) {
      ASSERT_EQ(last, -1) << "the save vanished in round " << round;
      continue;
    }
    const std::string text = savetest::ReadText(path);
    const long now = WholeVersion(text);
    ASSERT_GE(now, 0) << "data.json is not a whole save after round " << round;
    ASSERT_GE(now, last) << "data.json went back in round " << round;
    if (now != last) {
      ASSERT_TRUE(Loads(text)) << "round " << round;
    }
    if (savetest::Exists(SaveFile::BackupPath(path))) {
      ASSERT_GE(WholeVersion(savetest::ReadText(SaveFile::BackupPath(path))), 0) << "round " << round;
    }
    midSave += savetest::Exists(SaveFile::TempPath(path)) ? 1 : 0;
    last = now;
  }
  EXPECT_GT(last, 0);
  // Some kills must have landed inside a save for the test to mean anything.
  EXPECT_GT(midSave, 0);
}

}  // namespace
