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
      // Cyrillic capitals after the first character are lower-cased as the code page does it.
      {"/opt/Старт.exe", "Старт"},
      {"/opt/СТАРТ", "Старт"},
      {"/opt/ПУСК.exe", "Пуск"},
      {"/opt/ЁЛКА", "Ёлка"},
      {"/opt/ЂЃЈЎҐЏ", "Ђѓјўґџ"},  // the other Cyrillic alphabets of the code page
      // The first character stays, whatever it is; letters the code page lacks stay too.
      {"/opt/éCOLE", "école"},
      {"/opt/яЩИК", "ящик"},
      {"/opt/AÉΣЀ😀X", "AÉΣЀ😀x"},
      {"/opt/A\xff\xd0"
       "B\xd0",
       "A\xff\xd0"
       "b\xd0"},  // bytes that are no UTF-8 are kept
  };
  for (const auto& c : cases) EXPECT_EQ(ApplicationTitleFromPath(c.path), c.title) << c.path;
}
