// Standard input, output and error as a started program can rely on them.
#pragma once

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, so that no file or
// connection the program opens later lands on one of them (a stray write to standard output
// would otherwise go into the X connection). Descriptors that are open are left as they are.
void OpenClosedStandardDescriptors();
