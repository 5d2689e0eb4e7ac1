// A file name as the user is told it: the full path.
#pragma once

#include <string>

// The name expanded against the working directory; a name starting with '/' stays as it is.
// Symbolic links, "." and ".." are kept as they stand.
std::string ExpandFileName(const std::string& name);
