// Presses the "Меню" button of a program's main window in a working folder of its own, where a
// stand-in menu program may lie, and checks what came of it. No global of the program points at
// the window.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QTest>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "../unit/TempFolder.h"
#include "MessageBox.h"
#include "TApplication.h"
#include "TButton.h"
#include "TForm.h"

struct MenuButtonPress {
  std::string showCommand;         // what the stand-in menu was started with; empty: not started
  std::vector<std::string> boxes;  // "caption: text" of each message box
  bool boxesOwnedByTheWindow = true;
  bool programEnded = false;
};

// With `menuThere` false no "start.exe" is found anywhere: the search path is empty meanwhile.
// The message box hook is cleared afterwards.
inline MenuButtonPress PressMenuButton(TForm* form, TButton* button, bool menuThere) {
  MenuButtonPress result;
  TempFolder folder;
  if (menuThere)
    folder.Write("start.exe",
                 "#!/bin/sh\necho \"$SHOW_COMMAND\" > started.part && mv started.part started\n",
                 true);
  char previous[4096];
  EXPECT_EQ(getcwd(previous, sizeof previous), previous);
  EXPECT_EQ(chdir(folder.Path().c_str()), 0);
  const char* path = std::getenv("PATH");
  std::string savedPath = path ? path : "";
  if (!menuThere) setenv("PATH", "", 1);
  SetMessageBoxHook([&](HWND owner, const std::string& text, const std::string& caption, UINT) {
    result.boxes.push_back(caption + ": " + text);
    result.boxesOwnedByTheWindow &= owner == form->Handle();
    return IDOK;
  });

  QTest::mouseClick(button->Widget(), Qt::LeftButton);
  result.programEnded = Application->Terminated();
  if (menuThere &&
      QTest::qWaitFor([&] { return access(folder.File("started").c_str(), F_OK) == 0; }))
    std::getline(std::ifstream(folder.File("started")), result.showCommand);

  SetMessageBoxHook(nullptr);
  setenv("PATH", savedPath.c_str(), 1);
  EXPECT_EQ(chdir(previous), 0);
  return result;
}

// The menu is started with the show command SW_RESTORE, or a box owned by the window names the
// file that is missing; the window closes, which ends the program, either way.
inline void CheckMenuButton(TForm* form, TButton* button, bool menuThere) {
  SCOPED_TRACE(menuThere ? "with the menu program" : "with no menu program");
  MenuButtonPress press = PressMenuButton(form, button, menuThere);
  EXPECT_TRUE(press.programEnded);
  if (menuThere) {
    EXPECT_EQ(press.showCommand, std::to_string(SW_RESTORE));
    EXPECT_TRUE(press.boxes.empty());
  } else {
    EXPECT_EQ(press.showCommand, "");
    ASSERT_EQ(press.boxes.size(), 1u);
    EXPECT_EQ(press.boxes[0].rfind("start.exe: Cannot find \"start.exe\"", 0), 0u)
        << press.boxes[0];
    EXPECT_TRUE(press.boxesOwnedByTheWindow);
  }
}
