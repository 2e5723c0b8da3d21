// Creates the folder with mkdtemp (a name nobody can guess or take first) and removes it afterwards.
#include "frontends/sim/TemporaryDataDir.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "game/save/SaveFile.h"

namespace {

// Folders alive on this thread: saves flush again once the last one is gone.
thread_local int alive = 0;

}  // namespace

TemporaryDataDir::TemporaryDataDir(const std::string& label) {
  std::error_code error;
  const std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (error) throw std::runtime_error("no temporary folder for the save: " + error.message());
  const std::string pattern = (base / (label + "-XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!mkdtemp(name.data()))
    throw std::runtime_error("cannot make a temporary save folder in " + base.string() + ": " +
                             std::strerror(errno));
  path_ = name.data();
  if (alive++ == 0) Core::SaveFile::SetFlushToDisk(false);
}

TemporaryDataDir::~TemporaryDataDir() {
  if (--alive == 0) Core::SaveFile::SetFlushToDisk(true);
  std::error_code ignored;  // a folder that is already gone, or half-removed, is no reason to fail
  std::filesystem::remove_all(path_, ignored);
}
