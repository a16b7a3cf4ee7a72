// Files a test writes, kept apart from every other test process: the test
// runner starts each case as a process of its own and runs several at once,
// so two cases writing "cut.gz" in the working directory would read each
// other's bytes. The directory is made once a process, under the system's
// temporary directory, and removed with everything in it at the process's
// end.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace orvalen::test {

// The path of name in this process's own scratch directory.
inline std::string ScratchPath(const std::string& name) {
  struct Directory {
    std::filesystem::path Path;
    Directory() {
      std::string pattern = (std::filesystem::temp_directory_path() / "orvalen-test-XXXXXX").string();
      if (mkdtemp(pattern.data()) == nullptr) std::abort();
      Path = pattern;
    }
    ~Directory() {
      std::error_code ignored;
      std::filesystem::remove_all(Path, ignored);
    }
    Directory(const Directory&) = delete;
    Directory& operator=(const Directory&) = delete;
  };
  static const Directory Scratch;
  return (Scratch.Path / name).string();
}

}  // namespace orvalen::test
