#include "ProgramLocator.h"

#include <sys/stat.h>
#include <unistd.h>

#include <sstream>
#include <vector>

namespace {

// How a name is looked up: literally, or as a program whose ".exe" was dropped.
enum class Lookup { Literal, ExeDropped };

bool EndsWithExe(const std::string& name) {
  if (name.size() <= 4) return false;
  std::string tail = name.substr(name.size() - 4);
  for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return tail == ".exe";
}

// What `path` is. A regular file is a program when it may be executed or when its name says it
// is one: a program copied without its execute bit is still a program, which then cannot start.
// Under a dropped ".exe" only a regular file counts.
LocatedFile Inspect(const std::string& path, bool namedAsProgram, Lookup lookup) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return {};
  if (S_ISREG(info.st_mode)) {
    if (namedAsProgram || access(path.c_str(), X_OK) == 0) return {LocatedFile::Program, path};
    return {LocatedFile::Document, path};
  }
  if (lookup == Lookup::ExeDropped) return {};
  if (S_ISDIR(info.st_mode)) return {LocatedFile::Folder, path};
  return {LocatedFile::Document, path};
}

std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

LocatedFile Locate(const std::string& name, const std::string& directory,
                   const std::string& searchPath, Lookup lookup) {
  const bool namedAsProgram = lookup == Lookup::ExeDropped || EndsWithExe(name);
  if (name.find('/') != std::string::npos)
    return Inspect(name.front() == '/' ? name : Join(directory, name), namedAsProgram, lookup);
  LocatedFile found = Inspect(Join(directory, name), namedAsProgram, lookup);
  if (found.kind != LocatedFile::NotFound) return found;
  // Only programs are taken from the search path, as a command line would; one that may not be
  // executed only when nothing else of that name is there.
  LocatedFile notExecutable;
  std::stringstream folders(searchPath);
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    if (folder.empty()) continue;
    LocatedFile f = Inspect(Join(folder, name), namedAsProgram, lookup);
    if (f.kind != LocatedFile::Program) continue;
    if (access(f.path.c_str(), X_OK) == 0) return f;
    if (notExecutable.kind == LocatedFile::NotFound) notExecutable = f;
  }
  return notExecutable;
}

}  // namespace

LocatedFile LocateFile(const std::string& name, const std::string& directory,
                       const std::string& searchPath) {
  if (name.empty()) return {};
  LocatedFile found = Locate(name, directory, searchPath, Lookup::Literal);
  if (found.kind == LocatedFile::NotFound && EndsWithExe(name))
    found = Locate(name.substr(0, name.size() - 4), directory, searchPath, Lookup::ExeDropped);
  return found;
}
