// Starting a program that runs on by itself.
#pragma once

#include <string>
#include <vector>

// Starts `path` with `arguments` (argv[1]...) in a session of its own, with the working
// directory inherited (or `directory` when not empty), no descriptor of ours but the standard
// three, and `extraEnvironment` ("NAME=value") added. Never waits for it and leaves no zombie.
// Returns 0, or the errno of the failed start.
int StartDetached(const std::string& path, const std::vector<std::string>& arguments,
                  const std::string& directory, const std::vector<std::string>& extraEnvironment);
