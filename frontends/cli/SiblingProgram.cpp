// Resolves the running program through /proc/self/exe, so a renamed or linked copy finds its own siblings.
#include "frontends/cli/SiblingProgram.h"

#include <filesystem>
#include <system_error>

std::string SiblingProgram::Path(const std::string& name, std::string& error) {
  std::error_code failure;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failure);
  if (failure) {
    error = "cannot find the running program: " + failure.message();
    return {};
  }
  return (self.parent_path() / name).string();
}
