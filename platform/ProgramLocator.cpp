#include "ProgramLocator.h"

#include <sys/stat.h>
#include <unistd.h>

#include <sstream>
#include <vector>

namespace {

LocatedFile Inspect(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return {};
  if (S_ISDIR(info.st_mode)) return {LocatedFile::Folder, path};
  if (S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0) return {LocatedFile::Program, path};
  return {LocatedFile::Document, path};
}

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

LocatedFile LocateLiteral(const std::string& name, const std::string& directory,
                          const std::string& searchPath) {
  if (name.find('/') != std::string::npos)
    return Inspect(name.front() == '/' ? name : Join(directory, name));
  if (LocatedFile f = Inspect(Join(directory, name)); f.kind != LocatedFile::NotFound) return f;
  std::stringstream folders(searchPath);
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    if (folder.empty()) continue;
    // Only programs are taken from the search path, as a command line would.
    if (LocatedFile f = Inspect(Join(folder, name)); f.kind == LocatedFile::Program) return f;
  }
  return {};
}

bool EndsWithExe(const std::string& name) {
  if (name.size() <= 4) return false;
  std::string tail = name.substr(name.size() - 4);
  for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return tail == ".exe";
}

}  // namespace

LocatedFile LocateFile(const std::string& name, const std::string& directory,
                       const std::string& searchPath) {
  if (name.empty()) return {};
  LocatedFile found = LocateLiteral(name, directory, searchPath);
  if (found.kind == LocatedFile::NotFound && EndsWithExe(name))
    found = LocateLiteral(name.substr(0, name.size() - 4), directory, searchPath);
  return found;
}
