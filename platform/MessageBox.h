// Message boxes.
#pragma once

#include <functional>
#include <string>

#include "WinTypes.h"

// Shows a modal message box owned by `owner` (or by none); returns the button pressed.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

// Tests replace the on-screen box to see what would be shown.
using MessageBoxHook =
    std::function<int(HWND owner, const std::string& text, const std::string& caption, UINT type)>;
void SetMessageBoxHook(MessageBoxHook hook);
