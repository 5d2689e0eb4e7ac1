// Builds a window from its real layout as the application does (creation handler included) and
// shows it, active, on the headless screen.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "TApplication.h"
#include "toolkit/EventGuard.h"

template <class Form>
Form* CreateShownForm() {
  auto* form = new Form(Application);
  form->ReadLayout();
  if (form->OnCreate) GuardEvent([form] { form->OnCreate(form); });
  form->Window()->show();
  QApplication::setActiveWindow(form->Window());
  EXPECT_TRUE(QTest::qWaitForWindowExposed(form->Window()));
  return form;
}
