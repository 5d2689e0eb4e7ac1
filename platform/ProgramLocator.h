// How the shell finds what a bare name stands for.
#pragma once

#include <string>

struct LocatedFile {
  enum Kind { NotFound, Program, Folder, Document } kind = NotFound;
  std::string path;
};

// Looks `name` up: a name with a '/' as a path from `directory`; a bare name in `directory`
// first, then in each folder of `searchPath` (colon-separated). A name ending in ".exe" that
// has no file of that literal name anywhere is looked up again without ".exe", as a regular
// file only. A regular file found under a name ending in ".exe", or without it, is a program
// even when it may not be executed; any other regular file is a program only when it may be.
LocatedFile LocateFile(const std::string& name, const std::string& directory,
                       const std::string& searchPath);
