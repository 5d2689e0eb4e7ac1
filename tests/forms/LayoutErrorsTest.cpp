#include <gtest/gtest.h>

#include "Exceptions.h"
#include "LayoutReader.h"
#include "TApplication.h"
#include "TImage.h"

namespace {

class TTestForm : public TForm {
 public:
  TTestForm(const std::string& layout) : TForm(Application, layout) {
    Publish("Picture", Picture);
    Publish("PictureClick", &TTestForm::PictureClick);
  }
  const char* ClassName() const override { return "TTestForm"; }
  void PictureClick(TObject*) { ++clicks; }
  TImage* Picture = nullptr;
  int clicks = 0;
};

std::string ReadError(const std::string& layout) {
  TTestForm form(layout);
  try {
    form.ReadLayout();
  } catch (const EReadError& e) {
    return e.Message;
  } catch (const EInvalidGraphic& e) {
    return e.Message;
  }
  return "no error";
}

}  // namespace

TEST(LayoutReader, BuildsTheWindowAndBindsFieldsAndHandlers) {
  TTestForm form("tests/good.layout");
  form.ReadLayout();
  EXPECT_EQ(form.Caption(), "Проба");
  EXPECT_EQ(form.ClientWidth(), 300);
  EXPECT_EQ(form.Left(), 10);
  ASSERT_NE(form.Picture, nullptr);
  EXPECT_EQ(form.Picture->BoundsRect().Right, 55);
  EXPECT_EQ(form.Picture->DrawnSize(), (TSize{50, 29}));  // 29.99999... truncated
  form.Picture->OnClick(form.Picture);
  EXPECT_EQ(form.clicks, 1);
}

TEST(LayoutReader, ErrorsNameWhatIsWrong) {
  const struct {
    const char* layout;
    const char* expected;
  } cases[] = {
      {"tests/unknown-class.layout", "tests/unknown-class.layout:11: unknown class TPicture"},
      {"tests/unknown-property.layout", ":18: Stretchy: unknown property of TImage"},
      {"tests/unknown-handler.layout", "PictureClicked\" in TTestForm"},
      {"tests/broken-picture.layout", "\"tests/not-a-picture.bin\" cannot be decoded"},
      {"tests/missing-field.layout", "no control \"Picture\""},
      {"tests/unused-handler.layout",
       "tests/unused-handler.layout: the layout binds no event to \"PictureClick\""},
      {"tests/wrong-class.layout", "the window is TOtherForm, not TTestForm"},
      {"tests/none.layout", "Resource \"tests/none.layout\" not found"},
  };
  for (const auto& c : cases) {
    std::string error = ReadError(c.layout);
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.layout << ": " << error;
  }
}

TEST(LayoutReader, SyntaxErrorsNameTheLine) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {
      {"object A TForm\n  Left 1\n", "t:2: missing end"},
      {"end\n", "t:1: end without object"},
      {"  Left 1\n", "t:1: property outside an object"},
      {"object A TForm\nobject B TImage\n", "t:2: object inside object"},
      {"object A\n", "t:1: object needs a name and a class"},
      {"object A TForm\n  Caption \"open\nend\n", "t:2: string without closing"},
      {"object A TForm\n  Caption \"a\\qb\"\nend\n", "t:2: unknown escape \\q"},
      {"object A TForm\n  Left 12x\nend\n", "t:2: bad number 12x"},
      {"object A TForm\n  Left\nend\n", "t:2: missing value"},
      {"# nothing\n", "t:1: no objects"},
  };
  for (const auto& c : cases) {
    try {
      ParseLayout(c.text, "t");
      ADD_FAILURE() << c.text << ": no error";
    } catch (const EReadError& e) {
      EXPECT_NE(e.Message.find(c.expected), std::string::npos) << e.Message;
    }
  }
}

TEST(LayoutReader, StringEscapes) {
  auto objects = ParseLayout("object A TForm\n  Caption \"1)\\tx \\\"q\\\" \\\\ \"\nend\n", "t");
  EXPECT_EQ(objects[0].properties[0].value.text, "1)\tx \"q\" \\ ");
}
