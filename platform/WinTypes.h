// The handful of system types and constants that the programs' code is written against.
#pragma once

#include <cstdint>

struct HWND__;
using HWND = HWND__*;  // opaque: a top-level window of ours
using HINSTANCE = std::intptr_t;
using LPCSTR = const char*;
using INT = int;
using UINT = unsigned int;

// Show commands handed to a started program.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_RESTORE = 9;
constexpr int SW_SHOWDEFAULT = 10;

// Message box flags and results.
constexpr UINT MB_OK = 0x0;
constexpr UINT MB_ICONERROR = 0x10;
constexpr UINT MB_TASKMODAL = 0x2000;
constexpr int IDOK = 1;

// Modal results.
constexpr int mrNone = 0;
constexpr int mrOk = 1;
constexpr int mrCancel = 2;
