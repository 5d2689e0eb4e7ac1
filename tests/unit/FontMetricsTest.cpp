#include <gtest/gtest.h>

#include "Exceptions.h"
#include "FontFiles.h"

// Line heights as the text-drawing call measures them, from the fonts compiled in.
TEST(FontMetrics, TahomaLineHeightsMatchTheLayouts) {
  const struct {
    bool bold;
    int em, height;
  } cases[] = {
      {false, 11, 13},  // the window font: the layouts' text height
      {true, 11, 13},  {true, 13, 16}, {true, 15, 18}, {true, 20, 24}, {true, 24, 29},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FontMetrics("Tahoma", c.bold).LineHeight(c.em), c.height)
        << "Tahoma " << (c.bold ? "bold " : "") << -c.em;
}

// Bold text is laid out with the bold face's own widths and line heights, never the regular
// face's. (Bold Tahoma's letter shapes come from another family's bold face: its file holds the
// regular ones.)
TEST(FontMetrics, BoldFacesAreCompiledIn) {
  for (const char* face : {"Tahoma", "Times New Roman"}) {
    EXPECT_GE(FontMetrics(face, true).WeightClass(), 700) << face;
    EXPECT_EQ(FontMetrics(face, false).WeightClass(), 400) << face;
  }
}

TEST(FontMetrics, UnknownFaceIsAnError) {
  EXPECT_THROW(FontMetrics("Comic Sans", false), Exception);
}
