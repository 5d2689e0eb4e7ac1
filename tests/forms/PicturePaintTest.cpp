// A picture whose header reads but whose body does not decode fails only when it is first
// painted: its box stays empty, the error box says why once, and the rest of the window is drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

#include "MessageBox.h"
#include "SystemColors.h"
#include "TApplication.h"
#include "TImage.h"

namespace {

class TPictureForm : public TForm {
 public:
  TPictureForm() : TForm(Application, "pictures.layout") {
    Publish("Broken", Broken);
    Publish("Whole", Whole);
  }
  const char* ClassName() const override { return "TPictureForm"; }
  TImage* Broken = nullptr;
  TImage* Whole = nullptr;
};

const char* const kLayout =
    "object Pictures TPictureForm\n"
    "  ClientWidth 200\n"
    "  ClientHeight 100\n"
    "end\n"
    "object Broken TImage\n"
    "  Width 100\n"
    "  Height 100\n"
    "  Picture \"tests/undecodable.jpg\"\n"
    "end\n"
    "object Whole TImage\n"
    "  Left 100\n"
    "  Width 100\n"
    "  Height 100\n"
    "  Picture \"art/background.jpg\"\n"
    "end\n";

// Lets the window's queued work run until `done` holds or a generous bound is reached.
template <class Done>
void ProcessEventsUntil(Done done) {
  for (int i = 0; i < 500 && !done(); ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

TEST(PicturePaint, UndecodablePictureLeavesItsBoxEmptyAndSaysWhyOnce) {
  std::vector<std::string> boxes;
  SetMessageBoxHook([&](HWND, const std::string& text, const std::string& caption, UINT type) {
    boxes.push_back(caption + "|" + text + ((type & MB_ICONERROR) ? "|error" : ""));
    return IDOK;
  });
  auto* form = new TPictureForm;
  form->ReadLayout(kLayout);  // the header reads: no error yet
  form->Window()->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Window()));
  QImage first = form->Window()->grab().toImage();
  ProcessEventsUntil([&] { return !boxes.empty(); });
  EXPECT_EQ(boxes, (std::vector<std::string>{
                       "form_tests|Picture \"tests/undecodable.jpg\" cannot be decoded: "
                       "Quantization table 0x03 was not defined.|error"}));

  // Painted again, the box stays empty and silent; the whole picture beside it is drawn.
  QImage again = form->Window()->grab().toImage();
  QApplication::processEvents();
  EXPECT_EQ(boxes.size(), 1u);
  const QRgb face = 0xFF000000 | ColorToRGB(clBtnFace);
  for (const QImage& shot : {first, again}) {
    EXPECT_EQ(shot.pixel(10, 10), face);
    EXPECT_EQ(shot.pixel(90, 90), face);
    EXPECT_NE(shot.pixel(150, 50), face);
  }
  SetMessageBoxHook(nullptr);
  delete form;
}
