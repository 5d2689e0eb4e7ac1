// A scratch folder for a test, removed with everything in it afterwards.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class TempFolder {
 public:
  TempFolder() {
    char pattern[] = "/tmp/shelltest-XXXXXX";
    path_ = mkdtemp(pattern);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

  // Writes a file; `executable` makes it a program.
  std::string Write(const std::string& name, const std::string& content, bool executable = false) {
    std::filesystem::create_directories(std::filesystem::path(File(name)).parent_path());
    std::ofstream(File(name), std::ios::binary) << content;
    chmod(File(name).c_str(), executable ? 0755 : 0644);
    return File(name);
  }
  std::string Folder(const std::string& name) {
    std::filesystem::create_directories(File(name));
    return File(name);
  }

 private:
  std::string path_;
};
