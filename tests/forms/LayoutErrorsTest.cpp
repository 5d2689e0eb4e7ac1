/*
 * Tests the layout reader through TTestForm, a window class that publishes two control fields and
 * one handler under names a layout must match. Each error case takes the known-good kLayout, swaps
 * one line with WithLine, reads it with ReadError and looks for the expected message inside the
 * one raised. ReadError turns only EReadError and EInvalidGraphic into text; any other exception
 * leaves the test and fails it. The syntax cases skip the form and call ParseLayout directly, with
 * the file name "t".
 */
#include <gtest/gtest.h>

#include "Exceptions.h"
#include "LayoutReader.h"
#include "TApplication.h"
#include "TBevel.h"
#include "TImage.h"

namespace {

// The constructor's "test.layout" starts every file:line message below. The published names
// "Picture", "Frame" and "PictureClick" are what the layout's object names and OnClick value must
// match.
class TTestForm : public TForm {
 public:
  TTestForm() : TForm(Application, "test.layout") {
    Publish("Picture", Picture);
    Publish("Frame", Frame);
    Publish("PictureClick", &TTestForm::PictureClick);
  }
  const char* ClassName() const override { return "TTestForm"; }
  void PictureClick(TObject*) { ++clicks; }
  // Null until ReadLayout binds them, so a test can tell a bound field from an unbound one.
  TImage* Picture = nullptr;
  TBevel* Frame = nullptr;
  int clicks = 0;
};

// A layout that reads without error; every error case below changes one line of it.
const std::string kLayout =
    "object Test TTestForm\n"             // 1
    "  Left 10\n"                         // 2
    "  Top 20\n"                          // 3
    "  ClientWidth 300\n"                 // 4
    "  ClientHeight 200\n"                // 5
    "  Caption \"Проба\"\n"               // 6
    "  Color clBtnFace\n"                 // 7
    "  Font.Name \"Tahoma\"\n"            // 8
    "  Font.Height -11\n"                 // 9
    "  Font.Style None\n"                 // 10
    "  Font.Charset DEFAULT_CHARSET\n"    // 11
    "  PixelsPerInch 96\n"                // 12
    "  TextHeight 13\n"                   // 13
    "end\n"                               // 14
    "# a comment line\n"                  // 15
    "object Picture TImage\n"             // 16
    "  Left 5\n"                          // 17
    "  Top 6\n"                           // 18
    "  Width 50\n"                        // 19
    "  Height 40\n"                       // 20
    "  Cursor crHandPoint\n"              // 21
    "  Picture \"art/background.jpg\"\n"  // 22
    "  Proportional True\n"               // 23
    "  OnClick PictureClick\n"            // 24
    "end\n"                               // 25
    "object Frame TBevel\n"               // 26
    "  Left 60\n"                         // 27
    "  Top 6\n"                           // 28
    "  Width 50\n"                        // 29
    "  Height 40\n"                       // 30
    "end\n";                              // 31

// The layout with its line `line` (counted from 1) replaced by `text` (which may hold several).
std::string WithLine(int line, const std::string& text) {
  std::string layout = kLayout;
  size_t start = 0;
  for (int i = 1; i < line; ++i) start = layout.find('\n', start) + 1;
  size_t end = layout.find('\n', start);
  // Replaces only the line's text and keeps its newline. An empty text, as in the OnClick case,
  // leaves a blank line, so the lines after it keep their numbers in the expected messages.
  return layout.replace(start, end - start, text);
}

// The message of the error that reading the layout raises, or "no error".
std::string ReadError(const std::string& layout) {
  // A fresh form for every read, so fields bound by an earlier layout cannot hide a control this
  // one lacks.
  TTestForm form;
  try {
    form.ReadLayout(layout);
  } catch (const EReadError& e) {
    return e.Message;
  } catch (const EInvalidGraphic& e) {
    return e.Message;
  }
  return "no error";
}

}  // namespace

TEST(LayoutReader, BuildsTheWindowAndBindsFieldsAndHandlers) {
  TTestForm form;
  form.ReadLayout(kLayout);
  EXPECT_EQ(form.Caption(), "Проба");
  EXPECT_EQ(form.ClientWidth(), 300);
  EXPECT_EQ(form.Left(), 10);
  ASSERT_NE(form.Picture, nullptr);
  ASSERT_NE(form.Frame, nullptr);
  EXPECT_EQ(form.Picture->BoundsRect().Right, 55);
  EXPECT_EQ(form.Picture->Cursor, crHandPoint);
  EXPECT_EQ(form.Picture->DrawnSize(), (TSize{50, 29}));  // 29.99999... truncated
  EXPECT_EQ(form.Frame->BoundsRect().Left, 60);
  EXPECT_EQ(form.Frame->BoundsRect().Bottom, 46);
  // Calling the event directly shows that the layout bound OnClick to this form's PictureClick,
  // not just that the name was accepted.
  form.Picture->OnClick(form.Picture);
  EXPECT_EQ(form.clicks, 1);
}

TEST(LayoutReader, ErrorsNameTheFileTheLineAndWhatIsWrong) {
  const struct {
    int line;
    const char* text;
    const char* expected;
  } cases[] = {
      // names that do not fit the window class
      {1, "object Test TOtherForm", "test.layout:1: the window is TOtherForm, not TTestForm"},
      {16, "object Picture TPicture", "test.layout:16: unknown class TPicture"},
      {16, "object Photo TImage", "test.layout: the layout has no control \"Picture\""},
      {24, "", "test.layout: the layout binds no event to \"PictureClick\""},
      {26, "object Picture TBevel", "test.layout:26: a second \"Picture\""},
      {26, "object Frame TImage", "test.layout:26: \"Frame\" is not of the class that TTestForm"},
      {24, "  OnClick PictureClicked",
       "test.layout:24: OnClick: no handler \"PictureClicked\" in "
       "TTestForm"},
      {23, "  Stretchy True", "test.layout:23: Stretchy: unknown property of TImage"},
      {5, "  Stretchy True", "test.layout:5: Stretchy: unknown property of TTestForm"},
      // values that a property does not take
      {7, "  Color clPurple", "test.layout:7: Color: unknown colour clPurple"},
      {21, "  Cursor crPointer", "test.layout:21: Cursor: unknown cursor crPointer"},
      {10, "  Font.Style fsItalic", "test.layout:10: Font.Style: unknown font style fsItalic"},
      {11, "  Font.Charset GREEK_CHARSET",
       "test.layout:11: Font.Charset: unknown character set GREEK_CHARSET"},
      {12, "  PixelsPerInch 0", "test.layout:12: PixelsPerInch: must be positive"},
      {13, "  TextHeight -13", "test.layout:13: TextHeight: must be positive"},
      {22, "  Picture \"tests/not-a-picture.bin\"",
       "\"tests/not-a-picture.bin\" cannot be decoded"},
      {22, "  Picture \"art/none.jpg\"", "Resource \"art/none.jpg\" not found"},
      // numbers that no whole number of the layout can hold
      {17, "  Left 99999999999999999999", "test.layout:17: number out of range"},
      {17, "  Left 4294967297", "test.layout:17: number out of range"},
      {9, "  Font.Height -2147483649", "test.layout:9: number out of range"},
      // values of the wrong type
      {17, "  Left \"5\"", "test.layout:17: Left: expects a whole number"},
      {23, "  Proportional 1", "test.layout:23: Proportional: expects True or False"},
      {6, "  Caption Proba", "test.layout:6: Caption: expects a string in quotation marks"},
      {24, "  OnClick \"PictureClick\"", "test.layout:24: OnClick: expects a name"},
      {7, "  Color 255", "test.layout:7: Color: expects a name"},
  };
  // Matching by substring lets an expected text be only part of the message. The picture-decoding
  // and resource cases expect no file:line prefix, and the missing-control and missing-binding
  // cases expect the file name alone.
  for (const auto& c : cases) {
    std::string error = ReadError(WithLine(c.line, c.text));
    EXPECT_NE(error.find(c.expected), std::string::npos)
        << "line " << c.line << " as [" << c.text << "]: " << error;
  }
}

TEST(LayoutReader, NamesAMissingLayout) {
  TTestForm form;  // named "test.layout", which the program does not hold
  try {
    // Given no text, ReadLayout looks for the layout among the program's resources under the
    // form's file name, so the error names that resource.
    form.ReadLayout();
    ADD_FAILURE() << "no error";
  } catch (const EReadError& e) {
    EXPECT_NE(e.Message.find("Resource \"test.layout\" not found"), std::string::npos) << e.Message;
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
  // ParseLayout checks only the syntax and raises EReadError with the name from its second
  // argument and the line. A case that parses without error is reported by ADD_FAILURE, and the
  // loop goes on.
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
  // The C++ literal hands the parser the layout escapes \t, \" and \\. The expected value shows
  // them decoded to a tab, a quotation mark and one backslash, with the trailing space kept.
  auto objects = ParseLayout("object A TForm\n  Caption \"1)\\tx \\\"q\\\" \\\\ \"\nend\n", "t");
  EXPECT_EQ(objects[0].properties[0].value.text, "1)\tx \"q\" \\ ");
}
