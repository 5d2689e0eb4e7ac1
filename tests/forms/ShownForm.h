// Creates a window as a program does (its layout read, its creation handler run, the first one
// of the run the main window) and shows it as the class library shows a window, active, on the
// headless screen.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "ProgramRun.h"
#include "TApplication.h"

template <class Form>
Form* CreateShownForm() {
  Form* form = nullptr;
  Application->CreateForm(form);
  form->Show();
  QApplication::setActiveWindow(form->Window());
  EXPECT_TRUE(QTest::qWaitForWindowExposed(form->Window()));
  return form;
}
