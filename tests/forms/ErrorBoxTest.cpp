#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "Exceptions.h"
#include "MessageBox.h"
#include "TApplication.h"
#include "TButton.h"
#include "toolkit/ButtonWidget.h"
#include "toolkit/EventGuard.h"

// An exception that escapes a handler is shown, with the period rule, titled with the
// application title, and the program goes on.
TEST(ErrorBox, HandlerExceptionsAreShownAndThenForgotten) {
  std::vector<std::string> boxes;
  SetMessageBoxHook([&](HWND, const std::string& text, const std::string& caption, UINT type) {
    boxes.push_back(caption + "|" + text + ((type & MB_ICONERROR) ? "|error" : ""));
    return IDOK;
  });
  GuardEvent([] { throw EFOpenError("Cannot open file \"/a/2.txt\". Gone"); });
  GuardEvent([] { throw EInvalidOperation("Text exceeds memo capacity"); });
  GuardEvent([] { throw std::runtime_error("Out of memory."); });
  int ran = 0;
  GuardEvent([&] { ++ran; });
  SetMessageBoxHook(nullptr);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(boxes, (std::vector<std::string>{
                       "form_tests|Cannot open file \"/a/2.txt\". Gone.|error",
                       "form_tests|Text exceeds memo capacity.|error",
                       "form_tests|Out of memory.|error",
                   }));
}

namespace {

std::vector<std::string> boxes;
bool painting = false;

void RecordBoxes() {
  boxes.clear();
  SetMessageBoxHook([](HWND, const std::string& text, const std::string&, UINT) {
    boxes.push_back(text + (painting ? " (while painting)" : ""));
    return IDOK;
  });
}

// A widget whose paint fails while told to, painting through the dispatch point as ours do.
class FailingPaint : public QWidget {
 public:
  bool fail = false;
  int painted = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    painting = true;
    GuardPaint(this, [this] {
      if (fail) throw EInvalidGraphic("Bitmap image is not valid");
      ++painted;
    });
    painting = false;
  }
};

}  // namespace

// Whatever the handling throws, the box tells it in the class library's words.
TEST(ErrorBox, AllocationFailureReadsOutOfMemory) {
  RecordBoxes();
  GuardEvent([] { throw std::bad_alloc(); });
  const bool handled = GuardEvent([] { throw std::bad_array_new_length(); });
  bool ran = false;
  EXPECT_TRUE(GuardEvent([&] { ran = true; }));
  SetMessageBoxHook(nullptr);
  EXPECT_FALSE(handled);
  EXPECT_TRUE(ran);
  EXPECT_EQ(boxes, (std::vector<std::string>{"Out of memory.", "Out of memory."}));
}

// A paint that fails shows the box once the paint has ended, and once only while it keeps
// failing: the box uncovers the window, and each repaint would show another.
TEST(ErrorBox, FailingPaintIsReportedAfterThePaintAndOnce) {
  RecordBoxes();
  FailingPaint widget;
  widget.resize(50, 50);
  widget.fail = true;
  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
  for (int i = 0; i < 3; ++i) {
    widget.repaint();
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(boxes, std::vector<std::string>{"Bitmap image is not valid."});
  widget.fail = false;
  widget.repaint();
  EXPECT_GT(widget.painted, 0);
  widget.fail = true;  // a new failure after a good paint is a new error
  widget.repaint();
  QCoreApplication::processEvents();
  SetMessageBoxHook(nullptr);
  EXPECT_EQ(boxes.size(), 2u);
}

namespace {

// A window with a clickable area and a button whose handlers note how many guards they run in,
// and raise what they are told to.
class TClickForm : public TForm {
 public:
  TClickForm() : TForm(Application, "clicks.layout") {
    Publish("Button", Button);
    Publish("AreaClick", &TClickForm::Clicked);
    Publish("ButtonClick", &TClickForm::Clicked);
  }
  const char* ClassName() const override { return "TClickForm"; }
  void Clicked(TObject*) {
    guards.push_back(GuardedHandlings());
    if (raise) raise();
  }
  TButton* Button = nullptr;
  std::vector<int> guards;
  std::function<void()> raise;
};

const char* const kClickLayout =
    "object Clicks TClickForm\n"
    "  ClientWidth 200\n"
    "  ClientHeight 100\n"
    "end\n"
    "object Area TBevel\n"
    "  Width 100\n"
    "  Height 100\n"
    "  OnClick AreaClick\n"
    "end\n"
    "object Button TButton\n"
    "  Left 120\n"
    "  Top 30\n"
    "  Width 60\n"
    "  Height 25\n"
    "  OnClick ButtonClick\n"
    "end\n";

class Clicks : public testing::Test {
 protected:
  void SetUp() override {
    RecordBoxes();
    form = new TClickForm;
    form->ReadLayout(kClickLayout);
    form->Show();
    QApplication::setActiveWindow(form->Window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->Window()));
  }
  void TearDown() override {
    SetMessageBoxHook(nullptr);
    delete form;
  }
  // Clicks the area, then the button by the mouse, by Enter and by Space.
  void ClickEachWay() {
    QTest::mouseClick(form->Window(), Qt::LeftButton, {}, {50, 50});
    QWidget* button = form->Button->Widget();
    QTest::mouseClick(button, Qt::LeftButton, {}, {30, 12});
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Space);
  }
  TClickForm* form = nullptr;
};

}  // namespace

// Every way of clicking runs the handler once, inside one guard, not a guard within a guard.
TEST_F(Clicks, EachRunsItsHandlerOnceThroughOneGuard) {
  ClickEachWay();
  EXPECT_EQ(form->guards, (std::vector<int>{1, 1, 1, 1}));
  EXPECT_TRUE(boxes.empty());
}

// A handler may throw what is no exception at all: the box names it, and the window goes on.
TEST_F(Clicks, AnythingThrownIsShownAndTheProgramGoesOn) {
  form->raise = [] { throw 42; };
  ClickEachWay();
  form->raise = nullptr;
  ClickEachWay();
  EXPECT_EQ(form->guards.size(), 8u);
  EXPECT_EQ(boxes, std::vector<std::string>(4, "Unknown exception of type int."));
}

// A button whose caption cannot be drawn: its face is drawn, and the error box comes once, after
// the paint, however often the button is painted again.
TEST(ErrorBox, FailingButtonCaptionIsReportedAfterThePaintAndOnce) {
  RecordBoxes();
  TFont missing;
  missing.Name = "No Such Face";
  ButtonWidget button(nullptr, missing, [] {});
  button.resize(80, 25);
  button.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
  for (int i = 0; i < 3; ++i) {
    painting = true;
    button.repaint();
    painting = false;
    QCoreApplication::processEvents();
  }
  SetMessageBoxHook(nullptr);
  EXPECT_EQ(boxes, std::vector<std::string>{"Font \"No Such Face\" is not available."});
}
