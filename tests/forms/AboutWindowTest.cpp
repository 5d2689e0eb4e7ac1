#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>

#include "Lettering.h"
#include "SystemColors.h"
#include "TApplication.h"
#include "Unit1.h"
#include "Unit2.h"

namespace {

// The menu window and its About window, as the program creates them; the menu's pictures record
// their clicks except the About picture, which keeps its own handler.
class AboutWindow : public testing::Test {
 protected:
  void SetUp() override {
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    menu = Form1;
    about = Form2;
    for (TControl* c : menu->Controls())
      if (c->OnClick && c != menu->img2)
        c->OnClick = [this, c](TObject*) { clicked.push_back(c->Name); };
    menu->Show();
    QApplication::setActiveWindow(menu->Window());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu->Window()));
  }
  void TearDown() override {
    delete about;
    delete menu;
    Form1 = nullptr;
    Form2 = nullptr;
  }

  // Clicks the About picture and runs `whileShown` inside the modal display, which it must end.
  void ShowAbout(std::function<void()> whileShown) {
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (!about->Visible()) return;
      watch.stop();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(about->Window()));
      whileShown();
    });
    watch.start(5);
    QTest::mouseClick(menu->Window(), Qt::LeftButton, {}, {550, 276});
    EXPECT_FALSE(watch.isActive()) << "the About window was not shown";
  }
  void CloseAbout() { about->Window()->close(); }

  TForm1* menu = nullptr;
  TForm2* about = nullptr;
  std::vector<std::string> clicked;
};

}  // namespace

TEST_F(AboutWindow, CreatedHiddenWithItsControls) {
  EXPECT_FALSE(about->Visible());
  EXPECT_EQ(about->Caption(), "О программе");
  EXPECT_EQ(about->ClientWidth(), 400);
  EXPECT_EQ(about->ClientHeight(), 240);
  EXPECT_EQ(about->lbl1->Caption(), "Разработчик:");
  EXPECT_EQ(about->lbl2->Caption(), "Контакты:");
  EXPECT_EQ(about->lbl4->Caption().rfind("skype: ", 0), 0u);
  EXPECT_EQ(about->lbl3->Caption().front(), ' ');
  EXPECT_EQ(about->lbl3->Caption().back(), ' ');
  EXPECT_EQ(about->lbl1->Width(), 139);
  EXPECT_EQ(about->lbl1->Height(), 24);
  EXPECT_EQ(about->lbl2->Height(), 16);
}

TEST_F(AboutWindow, ModalWhileShownThenTheMenuWorksAgain) {
  bool wasVisible = false, menuEnabled = true;
  ShowAbout([&] {
    wasVisible = about->Visible();
    menuEnabled = menu->Window()->isEnabled();
    // Clicks on the menu's pictures and its close box do nothing meanwhile.
    QTest::mouseClick(menu->Window(), Qt::LeftButton, {}, {240, 100});
    menu->Window()->close();
    CloseAbout();
  });
  EXPECT_TRUE(wasVisible);
  EXPECT_FALSE(menuEnabled);
  EXPECT_TRUE(clicked.empty());
  EXPECT_FALSE(Application->Terminated());
  EXPECT_FALSE(about->Visible());  // hidden, not destroyed
  EXPECT_TRUE(menu->Window()->isEnabled());
  EXPECT_TRUE(menu->Visible());
  EXPECT_TRUE(QTest::qWaitForWindowActive(menu->Window()));
  QTest::mouseClick(menu->Window(), Qt::LeftButton, {}, {240, 100});
  EXPECT_EQ(clicked, std::vector<std::string>{"Image"});
}

TEST_F(AboutWindow, ReopensWhereItWasLeft) {
  ShowAbout([&] { CloseAbout(); });
  ShowAbout([&] {
    about->Window()->move(100, 120);
    CloseAbout();
  });
  QPoint where;
  ShowAbout([&] {
    where = about->Window()->pos();
    CloseAbout();
  });
  EXPECT_EQ(where, QPoint(100, 120));
}

TEST_F(AboutWindow, PixelsOfThePictureTheBoxAndTheRule) {
  QImage shot;
  ShowAbout([&] {
    shot = about->Window()->grab().toImage();
    CloseAbout();
  });
  ASSERT_EQ(shot.size(), QSize(400, 240));
  const QRgb window = 0xFF000000u | ColorToRGB(clGradientInactiveCaption);
  const QRgb light = 0xFF000000u | ColorToRGB(clBtnHighlight);
  const QRgb shadow = 0xFF000000u | ColorToRGB(clBtnShadow);
  for (int x = 0; x < 400; ++x) ASSERT_EQ(shot.pixel(x, 239), window) << x;
  // The rule: its leftmost pixel in shadow, the 336 others light.
  EXPECT_EQ(shot.pixel(32, 96), shadow);
  for (int x = 33; x <= 368; ++x) ASSERT_EQ(shot.pixel(x, 96), light) << x;
  // The sunken box: dark left and top edges, light right and bottom edges.
  EXPECT_EQ(shot.pixel(24, 150), shadow);
  EXPECT_EQ(shot.pixel(200, 56), shadow);
  EXPECT_EQ(shot.pixel(376, 150), light);
  EXPECT_EQ(shot.pixel(200, 232), light);
  EXPECT_EQ(shot.pixel(376, 56), light);   // the top-right corner belongs to the highlight
  EXPECT_EQ(shot.pixel(24, 232), shadow);  // the bottom-left corner to the shadow
}

// Every label as a reader sees it: word spaces wider than the gaps inside words, and no two
// letters' ink touching.
TEST_F(AboutWindow, WordSpacesAreWiderThanGapsAndLettersNeverTouch) {
  about->Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(about->Window()));
  const QImage shot = about->Window()->grab().toImage();
  about->Hide();
  for (TLabel* label :
       {about->lbl1, about->lbl2, about->lbl3, about->lbl4, about->lbl5, about->lbl6}) {
    // Yellow over the blue wall.
    ExpectWordSpacesWiderThanGaps(shot, *label, [](QRgb p) { return qRed(p) > qBlue(p) + 64; });
    const std::string touching = TouchingLetters(*label);
    EXPECT_TRUE(touching.empty()) << label->Name << ":" << touching;
  }
}

// In a process of its own: the program ends there.
TEST_F(AboutWindow, EndingTheProgramEndsTheModalDisplay) {
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  EXPECT_EXIT(
      {
        QTimer::singleShot(0, [] { Application->Terminate(); });
        int result = about->ShowModal();
        std::_Exit(result == mrCancel && !about->Visible() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}
