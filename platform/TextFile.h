// Loading a plain text file whole, as the viewer's text box shows it.
#pragma once

#include <cstddef>
#include <string>

// Opens `name` for reading only (never creates it), shares it for reading only, reads its text
// (up to its first NUL byte, if any, and no further) and closes it; returns that text with every
// line break made CR LF. Raises EFOpenError "Cannot open file "<full path>". <description>" when
// it cannot be opened or read (missing, denied, not a regular file, or held for writing by
// another program as far as ReadOnlySharing sees it), and EInvalidOperation("Text exceeds memo
// capacity") for a text larger than `capacity` bytes.
std::string LoadTextFile(const std::string& name, std::size_t capacity);
