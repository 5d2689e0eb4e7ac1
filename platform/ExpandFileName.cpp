#include "ExpandFileName.h"

#include "ProgramPaths.h"

std::string ExpandFileName(const std::string& name) {
  if (name.empty() || name.front() == '/') return name;
  std::string directory = CurrentDirectory();
  if (directory.empty()) return name;  // no working directory to name: the name alone
  if (directory.back() != '/') directory += '/';
  return directory + name;
}
