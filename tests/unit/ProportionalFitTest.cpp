#include <gtest/gtest.h>

#include "ProportionalFit.h"

// Every picture the windows draw, with its stored size, its box and the size it is drawn at.
TEST(ProportionalFit, DrawnSizesOfEveryPicture) {
  const struct {
    const char* picture;
    int w, h, W, H;
    TSize drawn;
  } cases[] = {
      {"menu background", 1600, 960, 800, 480, {800, 479}},
      {"Image", 601, 149, 297, 73, {297, 73}},
      {"Image2", 599, 146, 297, 73, {297, 72}},
      {"Image3", 601, 148, 297, 73, {297, 73}},
      {"Image4", 452, 158, 225, 89, {225, 78}},
      {"Image5", 292, 310, 163, 154, {145, 154}},
      {"Image6", 598, 146, 297, 73, {297, 72}},
      {"Image7", 449, 157, 233, 81, {233, 81}},
      {"Image8", 190, 86, 105, 49, {105, 47}},
      {"img1", 601, 149, 297, 73, {297, 73}},
      {"img2", 601, 149, 297, 73, {297, 73}},
      {"About background", 1600, 960, 400, 240, {400, 239}},
      {"speed chart", 660, 450, 377, 257, {377, 257}},
  };
  for (const auto& c : cases) EXPECT_EQ(ProportionalFit(c.w, c.h, c.W, c.H), c.drawn) << c.picture;
}

TEST(ProportionalFit, SmallPicturesAreNeverEnlarged) {
  EXPECT_EQ(ProportionalFit(100, 50, 800, 480), (TSize{100, 50}));
  EXPECT_EQ(ProportionalFit(800, 480, 800, 480), (TSize{800, 480}));
}

// The picture's longer side is fitted to the box first; when the other side then comes out larger
// than the box, the other side is fitted instead.
TEST(ProportionalFit, LongerSideFirstUnlessTheOtherThenOverflows) {
  // 500x1000 (ratio 0.5) into 300x200: the height is fitted, 200, and the width 100 fits too.
  EXPECT_EQ(ProportionalFit(500, 1000, 300, 200), (TSize{100, 200}));
  // 900x1000 into 100x1000: the height 1000 would need a width of 900, so the width decides:
  // 100, and the height 100 / 0.9 = 111.1, truncated.
  EXPECT_EQ(ProportionalFit(900, 1000, 100, 1000), (TSize{100, 111}));
  // 1000x900 into 1000x100: the width 1000 would need a height of 900, so the height decides:
  // 100, and the width 100 x 1.11 = 111.1, truncated.
  EXPECT_EQ(ProportionalFit(1000, 900, 1000, 100), (TSize{111, 100}));
}
