// The shell's execute call: starts a program, opens a folder or a document, by name.
#pragma once

#include "WinTypes.h"

// Error results (all 32 or less).
constexpr HINSTANCE SE_ERR_FNF = 2;
constexpr HINSTANCE SE_ERR_ACCESSDENIED = 5;
constexpr HINSTANCE SE_ERR_OOM = 8;
constexpr HINSTANCE ERROR_BAD_FORMAT = 11;
constexpr HINSTANCE SE_ERR_NOASSOC = 31;

// `operation` null (or "open") takes the file's default action: a program is started with
// `parameters` as its one argument, a folder or document is handed to the desktop's opener.
// A file named with ".exe", or found by dropping it, is a program even without its execute bit,
// and then fails to start with the reason shown.
// When the file cannot be found or started, the shell shows a message box naming it, owned by
// `owner`, and returns a value of 32 or less; otherwise a value above 32. Never waits for the
// started program.
HINSTANCE ShellExecuteA(HWND owner, LPCSTR operation, LPCSTR file, LPCSTR parameters,
                        LPCSTR directory, INT showCommand);
