#include <gtest/gtest.h>

#include <cstdlib>

#include "Resources.h"
#include "SpeedChartReading.h"
#include "TApplication.h"
#include "TJPEGImage.h"
#include "Unit1.h"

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
  for (int i = 0; i < 16; ++i) {
    const speed_chart::Bar& bar = speed_chart::kBars[i];
    const Rgb colour = {qRed(bar.colour), qGreen(bar.colour), qBlue(bar.colour)};
    int x = static_cast<int>(62 + 35.75 * i + 35.75 / 2 + 7.5);
    int y = static_cast<int>(352 - 0.15 * (bar.value - 100));
    Rgb c = At(chart, x, y);
    EXPECT_NEAR(c.r, colour.r, 12) << "bar " << i + 1;
    EXPECT_NEAR(c.g, colour.g, 12) << "bar " << i + 1;
    EXPECT_NEAR(c.b, colour.b, 12) << "bar " << i + 1;
    // Above its top the wall shows again.
    if (bar.value > 100) {
      int above = static_cast<int>(352 - 0.3 * (bar.value - 100)) - 8;
      EXPECT_FALSE(std::abs(At(chart, x, above).r - colour.r) < 12 &&
                   std::abs(At(chart, x, above).g - colour.g) < 12 &&
                   std::abs(At(chart, x, above).b - colour.b) < 12)
          << "bar " << i + 1 << " too tall";
    }
  }
}

// Drawn at 377x257 in the viewer, the chart is shrunk to 0.57: a copy that dropped rows and
// columns would lose four of the ten one-pixel gridlines and the axis. Every line and bar stays.
TEST(SpeedChartAsDrawn, ShowsEveryGridlineTheAxisAndEveryBar) {
  auto* form = new TForm1(Application);
  form->ReadLayout();
  const TBitmap drawn = form->img2->DrawnPicture();
  ASSERT_EQ(drawn.width, 377);
  ASSERT_EQ(drawn.height, 257);
  const QImage chart(reinterpret_cast<const uchar*>(drawn.pixels.get()), drawn.width, drawn.height,
                     drawn.width * 4, QImage::Format_RGB32);
  const speed_chart::Reading seen = speed_chart::Read(chart);
  EXPECT_EQ(seen.gridlines, speed_chart::kGridLevels);
  EXPECT_TRUE(seen.axis);
  EXPECT_EQ(seen.bars, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
  delete form;
}
