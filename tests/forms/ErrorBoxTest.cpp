#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <new>
#include <stdexcept>

#include "Exceptions.h"
#include "MessageBox.h"
#include "TApplication.h"
#include "toolkit/EventDispatch.h"

// An exception that escapes a handler is shown, with the period rule, titled with the
// application title, and the program goes on.
TEST(ErrorBox, HandlerExceptionsAreShownAndThenForgotten) {
  std::vector<std::string> boxes;
  SetMessageBoxHook([&](HWND, const std::string& text, const std::string& caption, UINT type) {
    boxes.push_back(caption + "|" + text + ((type & MB_ICONERROR) ? "|error" : ""));
    return IDOK;
  });
  Application->Dispatch([](TObject*) { throw EFOpenError("Cannot open file \"/a/2.txt\". Gone"); },
                        nullptr);
  Application->Dispatch([](TObject*) { throw EInvalidOperation("Text exceeds memo capacity"); },
                        nullptr);
  Application->Dispatch([](TObject*) { throw std::runtime_error("Out of memory."); }, nullptr);
  int ran = 0;
  Application->Dispatch([&](TObject*) { ++ran; }, nullptr);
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
    HandlePaint(this, [this] {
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
  Application->Dispatch([](TObject*) { throw std::bad_alloc(); }, nullptr);
  const bool handled = Application->HandleMessage([] { throw std::bad_array_new_length(); });
  bool ran = false;
  EXPECT_TRUE(Application->HandleMessage([&] { ran = true; }));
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
