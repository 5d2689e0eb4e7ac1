/*
 * Decodes the bundled background JPEG and the program icon from the resources and checks them. For
 * the JPEG it checks the stored size and opacity, drawing at other sizes by picking whole rows and
 * columns, and drawing by area averaging. The averaged result is compared with a weighted mean
 * computed here from the full bitmap. It also checks that broken JPEG data raises EInvalidGraphic
 * naming the file it was given. For the icon it checks the size and the number of colours, and
 * that a truncated icon is rejected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "Exceptions.h"
#include "IconFile.h"
#include "ProportionalFit.h"
#include "Resources.h"
#include "TJPEGImage.h"

TEST(PictureDecode, SharedBackgroundDecodesAtItsStoredSize) {
  ResourceData data = FindResourceData("art/background.jpg");
  TJPEGImage picture;
  picture.LoadFromMemory(data.data, data.size, "art/background.jpg");
  EXPECT_EQ(picture.Width(), 1600);
  EXPECT_EQ(picture.Height(), 960);
  TBitmap full = picture.Bitmap();
  ASSERT_EQ(full.width, 1600);
  // Opaque pixels throughout, as the display copies them.
  EXPECT_EQ(full.Pixel(0, 0) >> 24, 0xFFu);
  // The bottom-right corner is at 1599,959, the last index on each axis.
  EXPECT_EQ(full.Pixel(1599, 959) >> 24, 0xFFu);
}

// Drawn smaller, a picture keeps some rows and columns whole and drops the others: no pixel is
// an average of its neighbours.
TEST(PictureDecode, DrawnSmallerByDroppingRowsAndColumns) {
  ResourceData data = FindResourceData("art/background.jpg");
  TJPEGImage picture;
  picture.LoadFromMemory(data.data, data.size, "art/background.jpg");
  TBitmap full = picture.Bitmap();
  for (TSize size : {TSize{800, 479}, TSize{400, 239}, TSize{377, 257}, TSize{2000, 1000}}) {
    TBitmap drawn = picture.Draw(size.cx, size.cy);
    ASSERT_EQ(drawn.width, size.cx);
    ASSERT_EQ(drawn.height, size.cy);
    int mismatches = 0;
    // Only every 7th row and 5th column is sampled. Integer division picks the source pixel: at
    // 377 wide, x = 5 maps to 8000 / 377 = 21. At 2000 wide, x = 5 maps to 4, so columns repeat
    // when enlarging.
    for (int y = 0; y < size.cy; y += 7)
      for (int x = 0; x < size.cx; x += 5)
        mismatches += drawn.Pixel(x, y) != full.Pixel(x * 1600 / size.cx, y * 960 / size.cy);
    EXPECT_EQ(mismatches, 0) << size.cx << "x" << size.cy;
  }
}

// Averaged, each drawn pixel is the mean of the stored pixels it covers, each weighted by the
// share of it that the drawn pixel covers; the copy is made row by row as the picture decodes.
TEST(PictureDecode, AveragedCopyIsTheMeanOfTheCoveredPixels) {
  ResourceData data = FindResourceData("art/background.jpg");
  TJPEGImage picture;
  picture.LoadFromMemory(data.data, data.size, "art/background.jpg");
  TBitmap full = picture.Bitmap();
  auto channel = [](std::uint32_t p, int shift) { return static_cast<int>(p >> shift & 0xFF); };
  for (TSize size : {TSize{377, 257}, TSize{800, 479}, TSize{1600, 960}, TSize{2000, 1000}}) {
    TBitmap drawn = picture.Draw(size.cx, size.cy, Resampling::AreaAverage);
    ASSERT_EQ(drawn.width, size.cx);
    ASSERT_EQ(drawn.height, size.cy);
    // Stored pixels per drawn pixel: 800x479 gives sx = 2 and sy of about 2.004, while 2000x1000
    // gives sx = 0.8 and sy = 0.96.
    const double sx = 1600.0 / size.cx, sy = 960.0 / size.cy;
    int mismatches = 0;
    for (int y = 0; y < size.cy; y += 7) {
      for (int x = 0; x < size.cx; x += 5) {
        double sum[3] = {}, area = 0;
        // Drawn row y spans stored rows y*sy up to (y+1)*sy, and dy is the part of row v inside
        // that span. At sx = 0.8, drawn column 1 spans 0.8 to 1.6, taking 0.2 of column 0 and 0.6
        // of column 1.
        for (int v = static_cast<int>(y * sy); v < (y + 1) * sy; ++v) {
          const double dy = std::min((y + 1) * sy, v + 1.0) - std::max(y * sy, double(v));
          for (int u = static_cast<int>(x * sx); u < (x + 1) * sx; ++u) {
            const double share =
                dy * (std::min((x + 1) * sx, u + 1.0) - std::max(x * sx, double(u)));
            // Shifts 16, 8 and 0 read the three colour bytes below the alpha byte.
            for (int c = 0; c < 3; ++c) sum[c] += share * channel(full.Pixel(u, v), 16 - 8 * c);
            area += share;
          }
        }
        // A tolerance of 0.51 lets the drawn value be the mean rounded to the nearest integer,
        // with a little slack for floating-point error.
        for (int c = 0; c < 3; ++c)
          mismatches += std::abs(channel(drawn.Pixel(x, y), 16 - 8 * c) - sum[c] / area) > 0.51;
      }
    }
    EXPECT_EQ(mismatches, 0) << size.cx << "x" << size.cy;
    EXPECT_EQ(drawn.Pixel(0, 0) >> 24, 0xFFu);
  }
}

TEST(PictureDecode, BrokenPicturesRaiseAnErrorNamingThem) {
  ResourceData data = FindResourceData("art/background.jpg");
  // The valid file's bytes are copied so that the "header only" case can cut its first 200 bytes.
  const std::string good(reinterpret_cast<const char*>(data.data), data.size);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"not a JPEG", "GIF89a this is not a jpeg at all"},
      {"header only", good.substr(0, 200)},
  };
  for (const auto& c : cases) {
    TJPEGImage picture;
    try {
      picture.LoadFromMemory(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size(),
                             "pictures/broken.jpg");
      // Reached only when loading returns normally. Any exception type other than EInvalidGraphic
      // escapes and fails the test.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const EInvalidGraphic& e) {
      // The message must name the file name passed to LoadFromMemory, not the resource the bytes
      // came from.
      EXPECT_NE(e.Message.find("pictures/broken.jpg"), std::string::npos) << e.Message;
    }
  }
}

TEST(PictureDecode, ProgramIconIs32By32In16Colours) {
  ResourceData data = FindResourceData("art/icon.ico");
  TBitmap icon = DecodeIcon(data.data, data.size);
  ASSERT_EQ(icon.width, 32);
  ASSERT_EQ(icon.height, 32);
  std::set<std::uint32_t> colours;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (icon.Pixel(x, y)) colours.insert(icon.Pixel(x, y));
  EXPECT_GE(colours.size(), 3u);
  EXPECT_LE(colours.size(), 16u);
  // The first half of the icon file must be rejected rather than decoded partly.
  std::string cut(reinterpret_cast<const char*>(data.data), data.size / 2);
  EXPECT_THROW(DecodeIcon(reinterpret_cast<const unsigned char*>(cut.data()), cut.size()),
               EInvalidGraphic);
}
