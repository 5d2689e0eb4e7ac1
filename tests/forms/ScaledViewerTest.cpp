// The viewer on a screen of 120 pixels per inch, where the window font measures 17 pixels
// instead of 13: the layout and the heights its handlers set are scaled alike, so the window
// looks as at 96 pixels per inch, only larger.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QTest>
#include <QWidget>
#include <array>

#include "../unit/TempFolder.h"
#include "MessageBox.h"
#include "ShownForm.h"
#include "SpeedChartReading.h"
#include "Unit1.h"

namespace {

using Place = std::array<int, 4>;  // left, top, width, height
Place Box(const TControl* c) {
  return {c->Left(), c->Top(), c->Width(), c->Height()};
}

class ScaledViewer : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(getcwd(previous, sizeof previous), previous);
    ASSERT_EQ(chdir(folder.Path().c_str()), 0);
    SetMessageBoxHook([this](HWND, const std::string& text, const std::string&, UINT) {
      boxes.push_back(text);
      return IDOK;
    });
    folder.Write("2.txt", "");  // an empty text box shows nothing but its colour
    folder.Write("444.txt", "");
    folder.Write("cast-256.txt", "");
    form = CreateShownForm<TForm1>();
    ASSERT_EQ(form->ScaleNumerator(), 17) << "the screen of this test is not at 120 dpi";
    ASSERT_EQ(form->ScaleDenominator(), 13);
  }
  void TearDown() override {
    delete form;
    SetMessageBoxHook(nullptr);
    ASSERT_EQ(chdir(previous), 0);
  }
  void Press(TButton* button) { QTest::mouseClick(button->Widget(), Qt::LeftButton); }
  int MemoBottom() const { return form->mmo1->Top() + form->mmo1->Height(); }
  // How many points of the chart's box, on a grid, show the chart as the picture draws it.
  int ChartPointsShown() const {
    QImage shot = form->Window()->grab().toImage();
    TSize drawn = form->img2->DrawnSize();
    TBitmap chart = form->img2->DrawnPicture();
    int shown = 0;
    for (int y = 0; y < drawn.cy; y += 3)
      for (int x = 0; x < drawn.cx; x += 3)
        if (chart.Pixel(x, y) != 0xFFFFFFFFu &&  // the chart's white shows in the box too
            shot.pixel(form->img2->Left() + x, form->img2->Top() + y) == chart.Pixel(x, y))
          ++shown;
    return shown;
  }

  TempFolder folder;
  char previous[4096];
  TForm1* form = nullptr;
  std::vector<std::string> boxes;
};

}  // namespace

TEST_F(ScaledViewer, LayoutScaledBySeventeenThirteenths) {
  EXPECT_EQ(form->Window()->size(), QSize(1046, 628));                // 800×480
  EXPECT_EQ(Box(form->mmo1), (Place{262, 115, 765, 493}));            // 200,88 585×377
  EXPECT_EQ(Box(form->img2), (Place{377, 272, 493, 336}));            // 288,208 377×257
  EXPECT_EQ(MemoBottom(), form->img2->Top() + form->img2->Height());  // covering the chart
  EXPECT_TRUE(boxes.empty());
}

// The handlers set 100 and 377 as at 96 dpi; the window shows them as 131 and 493.
TEST_F(ScaledViewer, HeightsSetByTheButtonsAreScaledLikeTheLayout) {
  const int covered = ChartPointsShown();
  const struct {
    TButton* button;
    int height;
  } steps[] = {{form->btn10, 131}, {form->btn2, 493}, {form->btn10, 131}, {form->btn2, 493}};
  for (const auto& step : steps) {
    Press(step.button);
    EXPECT_EQ(form->mmo1->Height(), step.height) << step.button->Caption();
    EXPECT_EQ(form->mmo1->BoundsRect().Left, 262);
    EXPECT_EQ(form->mmo1->Width(), 765);
    int shown = ChartPointsShown();
    if (step.height == 493) {  // the chart wholly covered again, as right after opening
      EXPECT_EQ(shown, covered) << step.button->Caption();
    } else {  // the whole chart shows beneath, below a strip of the background
      EXPECT_GT(shown, 1000) << step.button->Caption();
      EXPECT_EQ(form->img2->Top() - MemoBottom(), 26);  // 20 at 96 dpi
    }
  }
  EXPECT_EQ(covered, 0);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(form->Window()->size(), QSize(1046, 628));
}

// Shrunk to 0.75 here, the chart as shown still has every gridline, its axis and every bar.
TEST_F(ScaledViewer, ChartShowsEveryGridlineTheAxisAndEveryBar) {
  Press(form->btn10);
  const TSize drawn = form->img2->DrawnSize();
  ASSERT_EQ(drawn, (TSize{493, 336}));
  const QImage chart = form->Window()->grab().toImage().copy(form->img2->Left(), form->img2->Top(),
                                                             drawn.cx, drawn.cy);
  const speed_chart::Reading seen = speed_chart::Read(chart);
  EXPECT_EQ(seen.gridlines, speed_chart::kGridLevels);
  EXPECT_TRUE(seen.axis);
  EXPECT_EQ(seen.bars, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
}
