// Runs a test inside a folder and goes back afterwards.
#pragma once

#include <filesystem>
#include <string>

class WorkingDirectory {
 public:
  explicit WorkingDirectory(const std::string& path) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  ~WorkingDirectory() { std::filesystem::current_path(previous_); }
  static std::string Current() { return std::filesystem::current_path().string(); }

 private:
  std::filesystem::path previous_;
};
