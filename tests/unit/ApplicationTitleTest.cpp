#include <gtest/gtest.h>

#include "ApplicationTitle.h"

TEST(ApplicationTitle, FormedFromTheFileName) {
  const struct {
    const char* path;
    const char* title;
  } cases[] = {
      {"/opt/package/start.exe", "start"},
      {"/opt/package/start", "start"},
      {"/opt/package/quillet", "quillet"},
      {"/opt/START.EXE", "Start"},
      {"/opt/Start.Menu.exe", "Start"},
      {"/opt/.start", ""},
      {"/opt/x.y/zandle", "zandle"},  // a period in a folder name does not count
      {"zandle.exe", "zandle"},
      {"/opt/MixedCASE", "Mixedcase"},
      // Letters outside ASCII stay as the name shows them, the first one included.
      {"/opt/Старт.exe", "Старт"},
      {"/opt/ПУСК", "ПУСК"},
      {"/opt/éCOLE", "école"},
  };
  for (const auto& c : cases) EXPECT_EQ(ApplicationTitleFromPath(c.path), c.title) << c.path;
}
