#include <gtest/gtest.h>

#include <cstdlib>

#include "Resources.h"
#include "TJPEGImage.h"

namespace {

struct Rgb {
  int r, g, b;
};
Rgb At(const TBitmap& picture, int x, int y) {
  std::uint32_t p = picture.Pixel(x, y);
  return {static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF),
          static_cast<int>(p & 0xFF)};
}
bool Grey(Rgb c) {
  return std::abs(c.r - c.g) < 16 && std::abs(c.g - c.b) < 16 && c.r > 90 && c.r < 200;
}
bool White(Rgb c) {
  return c.r > 235 && c.g > 235 && c.b > 235;
}

class SpeedChart : public testing::Test {
 protected:
  void SetUp() override {
    ResourceData data = FindResourceData("art/speed-chart.jpg");
    TJPEGImage jpeg;
    jpeg.LoadFromMemory(data.data, data.size, "art/speed-chart.jpg");
    ASSERT_EQ(jpeg.Width(), 660);
    ASSERT_EQ(jpeg.Height(), 450);
    chart = jpeg.Bitmap();
  }
  TBitmap chart;
};

}  // namespace

TEST_F(SpeedChart, AxisAndGridlines) {
  for (int y = 60; y <= 355; y += 5) {
    EXPECT_TRUE(Grey(At(chart, 62, y))) << "axis at row " << y;
    EXPECT_FALSE(Grey(At(chart, 58, y)) && Grey(At(chart, 66, y))) << "axis too wide at " << y;
  }
  // On the back wall the gridlines run level, from 1100 % at row 47 down to 200 % at row 317.
  for (int level = 0; level < 10; ++level) {
    int y = 47 + 30 * level;
    int grey = 0;
    for (int x = 90; x <= 640; x += 10) grey += Grey(At(chart, x, y)) || !White(At(chart, x, y));
    EXPECT_GE(grey, 50) << "gridline at row " << y;
  }
  EXPECT_TRUE(White(At(chart, 100, 32)));  // above the top gridline, below the title
}

// Each cylinder's lit middle, halfway up, in its colour.
TEST_F(SpeedChart, BarsStandAtTheirValuesInTheirColours) {
  const struct {
    int value;
    Rgb colour;
  } bars[] = {{100, {23, 44, 75}},    {155, {163, 49, 48}},   {165, {125, 157, 56}},
              {165, {101, 71, 133}},  {165, {44, 144, 170}},  {230, {212, 115, 34}},
              {230, {60, 122, 195}},  {240, {198, 60, 57}},   {245, {150, 189, 70}},
              {330, {120, 86, 162}},  {335, {53, 172, 204}},  {370, {249, 139, 41}},
              {405, {155, 175, 208}}, {530, {209, 153, 152}}, {1025, {187, 205, 155}},
              {1065, {177, 164, 194}}};
  for (int i = 0; i < 16; ++i) {
    int x = static_cast<int>(62 + 35.75 * i + 35.75 / 2 + 7.5);
    int y = static_cast<int>(352 - 0.15 * (bars[i].value - 100));
    Rgb c = At(chart, x, y);
    EXPECT_NEAR(c.r, bars[i].colour.r, 12) << "bar " << i + 1;
    EXPECT_NEAR(c.g, bars[i].colour.g, 12) << "bar " << i + 1;
    EXPECT_NEAR(c.b, bars[i].colour.b, 12) << "bar " << i + 1;
    // Above its top the wall shows again.
    if (bars[i].value > 100) {
      int above = static_cast<int>(352 - 0.3 * (bars[i].value - 100)) - 8;
      EXPECT_FALSE(std::abs(At(chart, x, above).r - bars[i].colour.r) < 12 &&
                   std::abs(At(chart, x, above).g - bars[i].colour.g) < 12 &&
                   std::abs(At(chart, x, above).b - bars[i].colour.b) < 12)
          << "bar " << i + 1 << " too tall";
    }
  }
}
