#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <map>
#include <vector>

#include "ShownForm.h"
#include "SystemColors.h"
#include "TApplication.h"
#include "Unit1.h"
#include "WorkerThread.h"

namespace {

// The real menu window; each picture's action is replaced by a recorder, so that the tests
// see which picture a click reaches without starting programs.
class MenuWindow : public testing::Test {
 protected:
  void SetUp() override {
    form = CreateShownForm<TForm1>();
    for (TControl* c : form->Controls())
      if (c->OnClick) c->OnClick = [this, c](TObject*) { clicked.push_back(c->Name); };
    window = form->Window();
  }
  void TearDown() override { delete form; }

  std::string ClickAt(int x, int y) {
    clicked.clear();
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(x, y));
    return clicked.empty() ? "" : clicked.back();
  }

  TForm1* form = nullptr;
  QWidget* window = nullptr;
  std::vector<std::string> clicked;
};

}  // namespace

TEST_F(MenuWindow, ClientAreaAndPlace) {
  EXPECT_EQ(form->Caption(), "Меню");
  EXPECT_EQ(window->size(), QSize(800, 480));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());  // dragging the frame changes nothing
  EXPECT_EQ(form->Left(), 244);
  EXPECT_EQ(form->Top(), 203);
}

TEST_F(MenuWindow, ControlUnderTheMouse) {
  // "" is the window itself: the background picture is disabled and never takes the mouse.
  const struct {
    int x, y;
    const char* control;
  } cases[] = {
      {0, 0, ""},           {95, 64, ""},         {96, 64, "Image"},    {392, 136, "Image"},
      {393, 100, ""},       {200, 224, "Image2"},                        // Image2's uncovered row
      {200, 225, ""},       {500, 136, "Image6"},                        // Image6's uncovered row
      {150, 410, "Image4"}, {150, 416, "Image4"}, {150, 417, ""},        // Image4's strip
      {475, 320, "Image5"}, {479, 465, "Image5"}, {488, 400, "Image7"},  // Image7 over Image5
      {480, 325, "Image7"}, {488, 405, "Image7"}, {489, 406, ""},       {560, 470, "Image8"},
      {560, 471, "Image8"}, {560, 472, ""},                            // Image8's strip
      {326, 312, "Image5"}, {407, 312, "Image5"}, {408, 312, "img2"},  // row 312 overlaps
      {704, 312, "img2"},   {705, 312, ""},       {96, 312, "Image3"},  {325, 312, "Image3"},
      {500, 200, "img1"},   {799, 479, ""},       {470, 313, "Image5"}, {471, 313, "Image5"},
  };
  for (const auto& c : cases) {
    TControl* control = form->ControlAtPos(c.x, c.y);
    EXPECT_EQ(control ? control->Name : "", c.control) << c.x << "," << c.y;
    EXPECT_EQ(ClickAt(c.x, c.y), c.control) << "click at " << c.x << "," << c.y;
    EXPECT_EQ(form->CursorAt(c.x, c.y), *c.control ? crHandPoint : crDefault) << c.x << "," << c.y;
  }
}

TEST_F(MenuWindow, ReleaseOutsideThePressedPictureRunsNothing) {
  const struct {
    QPoint press, release;
  } cases[] = {
      {{200, 100}, {200, 190}},  // Image onto Image2
      {{200, 100}, {50, 50}},    // onto the background
      {{200, 100}, {900, 900}},  // outside the window
      {{50, 50}, {200, 100}},    // from the background onto a picture
  };
  for (const auto& c : cases) {
    clicked.clear();
    QTest::mousePress(window, Qt::LeftButton, {}, c.press);
    QTest::mouseRelease(window, Qt::LeftButton, {}, c.release);
    EXPECT_TRUE(clicked.empty()) << c.press.x() << "," << c.press.y();
  }
  // Leaving the box and coming back before the release still clicks.
  clicked.clear();
  QTest::mousePress(window, Qt::LeftButton, {}, {200, 100});
  QTest::mouseMove(window, {50, 50});
  QTest::mouseRelease(window, Qt::LeftButton, {}, {201, 101});
  EXPECT_EQ(clicked, std::vector<std::string>{"Image"});
}

TEST_F(MenuWindow, DoubleClickRunsOnceAndOtherButtonsNever) {
  clicked.clear();
  // What the toolkit delivers for a double click: press, release, press, double click, release.
  const QPoint p(600, 360);
  QTest::mouseClick(window, Qt::LeftButton, {}, p);
  QTest::mousePress(window, Qt::LeftButton, {}, p);
  QMouseEvent dbl(QEvent::MouseButtonDblClick, p, window->mapToGlobal(p), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &dbl);
  QTest::mouseRelease(window, Qt::LeftButton, {}, p);
  EXPECT_EQ(clicked, std::vector<std::string>{"Image7"});
  clicked.clear();
  QTest::mouseClick(window, Qt::RightButton, {}, {500, 200});
  QTest::mouseClick(window, Qt::MiddleButton, {}, {500, 200});
  EXPECT_TRUE(clicked.empty());
}

TEST_F(MenuWindow, HandCursorFollowsTheMouse) {
  QTest::mouseMove(window, {200, 100});
  EXPECT_EQ(window->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseMove(window, {20, 20});
  EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
  QTest::mouseMove(window, {475, 450});  // Image5's uncovered strip
  EXPECT_EQ(window->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(MenuWindow, BottomRowShowsTheWindowColour) {
  QImage shot = window->grab().toImage();
  ASSERT_EQ(shot.size(), QSize(800, 480));
  const QRgb face = 0xFF000000u | ColorToRGB(clBtnFace);
  int pictureRowMatches = 0;
  for (int x = 0; x < 800; ++x) {
    EXPECT_EQ(shot.pixel(x, 479), face) << x;
    pictureRowMatches += shot.pixel(x, 478) == face;
  }
  EXPECT_LT(pictureRowMatches, 800);  // row 478 is the picture's
  // The uncovered strips show the background picture, not the window colour.
  EXPECT_NE(shot.pixel(475, 400), face);
  EXPECT_NE(shot.pixel(150, 410), face);
}

// The captions are painted in bold letters: across a stem, a run of the light letter pixels is
// at least 4 pixels wide as drawn, where regular letters of their size have 2 to 3.
TEST_F(MenuWindow, CaptionsArePaintedInBoldLetters) {
  const QImage shot = window->grab().toImage();
  const struct {
    const char* caption;
    QRect area;  // the letters, clear of the panel's border, the tools and the gears
  } captions[] = {
      {"Описание Алгоритма", {106, 74, 277, 53}}, {"О других способах...", {106, 162, 277, 52}},
      {"Проверить знания", {106, 250, 277, 53}},  {"Бонус", {418, 74, 277, 52}},
      {"Программы", {418, 162, 277, 53}},         {"О программе...", {418, 250, 277, 53}},
      {"СПРАВКА", {165, 345, 135, 30}},           {"САЙТ", {512, 345, 93, 33}},
  };
  for (const auto& c : captions) {
    std::vector<int> runs;
    for (int y = c.area.top(); y <= c.area.bottom(); ++y) {
      int run = 0;
      for (int x = c.area.left(); x <= c.area.right() + 1; ++x) {
        if (x <= c.area.right() && qGray(shot.pixel(x, y)) > 140) {
          ++run;
        } else if (run) {
          runs.push_back(run);
          run = 0;
        }
      }
    }
    ASSERT_GT(runs.size(), 50u) << c.caption;
    std::nth_element(runs.begin(), runs.begin() + runs.size() / 2, runs.end());
    EXPECT_GE(runs[runs.size() / 2], 4) << c.caption;
  }
}

// Without a thread to decode on, each picture is decoded in place when it is first drawn, and the
// window looks exactly as it does with threads.
TEST_F(MenuWindow, PicturesAreDecodedInPlaceWhenNoThreadCanBeMade) {
  const QImage withThreads = window->grab().toImage();
  int asked = 0;
  SetThreadCreationHook([&asked] { return ++asked, false; });
  TForm1* withoutThreads = CreateShownForm<TForm1>();
  SetThreadCreationHook(nullptr);
  const QImage inPlace = withoutThreads->Window()->grab().toImage();
  delete withoutThreads;
  int pictures = 0;
  for (TControl* c : form->Controls()) pictures += std::string(c->ClassName()) == "TImage";
  EXPECT_EQ(asked, pictures);  // every picture asked for a thread and was refused
  EXPECT_EQ(inPlace.size(), QSize(800, 480));
  EXPECT_TRUE(inPlace == withThreads) << "the window looks different";
}

// The exit picture closes the window it lies on, the main window, which ends the program.
TEST(MenuWindowOfItsOwn, ExitPictureEndsTheProgram) {
  ASSERT_EQ(Form1, nullptr);
  TForm1* form = CreateShownForm<TForm1>();
  QTest::mouseClick(form->Window(), Qt::LeftButton, {}, QPoint(560, 470));
  EXPECT_TRUE(Application->Terminated());
}
