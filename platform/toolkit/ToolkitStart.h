// The toolkit's application object: made once the class library is ready, freed before the
// program ends.
#pragma once

#include <string>

// Starts the toolkit for the program titled `title`, under the environment it needs, and from
// then on ends the program with one line and status 1 when the X display is lost.
void StartToolkit(const std::string& title);
// Empties the caches of toolkit objects and frees the toolkit.
void StopToolkit();
