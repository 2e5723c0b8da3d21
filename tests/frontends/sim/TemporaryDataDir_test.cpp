// The throwaway save folder of a run: fresh each time, under the temporary folder, gone afterwards, and
// not worth a flush to disk while it lives.
#include "frontends/sim/TemporaryDataDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "game/save/SaveFile.h"
#include "tests/scenes/NightWorld.h"

namespace {

// TMPDIR for one test, put back afterwards.
class ScopedTmpDir {
 public:
  explicit ScopedTmpDir(const std::string& value) {
    if (const char* old = std::getenv("TMPDIR")) old_ = old;
    setenv("TMPDIR", value.c_str(), 1);
  }
  ~ScopedTmpDir() {
    if (old_) {
      setenv("TMPDIR", old_->c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
  }

 private:
  std::optional<std::string> old_;
};

TEST(TemporaryDataDir, IsAFreshEmptyFolderUnderTheTemporaryFolderAndEachOneIsItsOwn) {
  const std::filesystem::path base = NightWorld::DataDir();
  ScopedTmpDir tmp(base.string());
  TemporaryDataDir first("nightdesk-run");
  TemporaryDataDir second("nightdesk-run");
  EXPECT_NE(first.Path(), second.Path());
  for (const TemporaryDataDir* dir : {&first, &second}) {
    const std::filesystem::path path(dir->Path());
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_TRUE(std::filesystem::is_empty(path));
    EXPECT_EQ(path.parent_path(), base);
    EXPECT_TRUE(path.filename().string().starts_with("nightdesk-run-"));
  }
}

TEST(TemporaryDataDir, GoesWithEverythingSavedIntoIt) {
  std::filesystem::path path;
  {
    TemporaryDataDir dir("nightdesk-test");
    path = dir.Path();
    std::filesystem::create_directories(path / "nested");
    std::ofstream(path / "data.json") << "{}";
    std::ofstream(path / "nested" / "data.json.bak") << "{}";
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

// The file system calls of one save over an existing save in `dir`.
int CallsOfASave(const std::filesystem::path& dir) {
  const std::string path = (dir / "data.json").string();
  EXPECT_EQ(Core::SaveFile::Replace(path, "[]"), "");
  Core::SaveFile::FaultInjection counting;
  EXPECT_EQ(Core::SaveFile::Replace(path, "[]"), "");
  return counting.Calls();
}

TEST(TemporaryDataDir, SavesSkipTheFlushToDiskWhileOneLivesAndFlushAgainOnceTheLastIsGone) {
  const std::filesystem::path dir = NightWorld::DataDir();
  const int flushed = CallsOfASave(dir);
  {
    TemporaryDataDir outer("nightdesk-test");
    { TemporaryDataDir inner("nightdesk-test"); }
    // The file's fsync and the folder's open, fsync and close go (and the copied backup's fsync, where
    // the file system makes no links).
    EXPECT_LE(CallsOfASave(dir), flushed - 4) << "still one folder alive";
  }
  EXPECT_EQ(CallsOfASave(dir), flushed);
}

TEST(TemporaryDataDir, SaysWhyWhenNoFolderCanBeMade) {
  ScopedTmpDir tmp((NightWorld::DataDir() / "not-there").string());
  try {
    TemporaryDataDir dir("nightdesk-run");
    FAIL() << "made " << dir.Path();
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("temporary"), std::string::npos) << error.what();
  }
}

}  // namespace
