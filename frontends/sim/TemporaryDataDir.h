// A fresh save folder of its own for a run that must never touch the player's real progress.
#pragma once

#include <string>

// Made under the system's temporary folder with an unpredictable name, and removed with everything in
// it when the object goes. Keep it alive for as long as the world that saves into it. While one lives,
// saves on its thread skip the flush to disk: nothing ever reads them after the folder is gone, and a
// flush costs more than the rest of a short run.
class TemporaryDataDir {
 public:
  // `label` starts the folder's name ("nightdesk-run" gives /tmp/nightdesk-run-Ab12Cd). Throws
  // std::runtime_error, saying why, when no folder can be made.
  explicit TemporaryDataDir(const std::string& label);
  ~TemporaryDataDir();
  TemporaryDataDir(const TemporaryDataDir&) = delete;
  TemporaryDataDir& operator=(const TemporaryDataDir&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};
