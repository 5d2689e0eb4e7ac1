/*
 * Asks the kernel for the program's own path and for the working directory, and gives an empty
 * string when either cannot be had.
 */
#include "ProgramPaths.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

std::string ModuleFileName() {
  char buffer[4096];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

std::string CurrentDirectory() {
  std::string directory(256, '\0');
  while (!getcwd(directory.data(), directory.size())) {
    if (errno != ERANGE) return {};
    // The buffer doubles while getcwd reports ERANGE: 256, 512, 1024 and on, until the path fits.
    directory.resize(directory.size() * 2);
  }
  directory.resize(std::strlen(directory.c_str()));
  return directory;
}
