#include <gtest/gtest.h>

#include <QWidget>

#include "TApplication.h"
#include "TButton.h"
#include "TLabel.h"
#include "TMemo.h"

namespace {

class TFontForm : public TForm {
 public:
  TFontForm() : TForm(Application, "parent-font.layout") {}
  const char* ClassName() const override { return "TFontForm"; }
};

// A window font of its own colour and character set; of each kind of control with a font, one
// that takes it and one with a font of its own.
const char* const kLayout =
    "object Fonts TFontForm\n"
    "  ClientWidth 300\n"
    "  ClientHeight 200\n"
    "  Caption \"Шрифты\"\n"
    "  Font.Name \"Tahoma\"\n"
    "  Font.Height -11\n"
    "  Font.Color clYellow\n"
    "  Font.Charset RUSSIAN_CHARSET\n"
    "  PixelsPerInch 96\n"
    "  TextHeight 13\n"
    "end\n"
    "object InheritingLabel TLabel\n"
    "  Caption \"a\"\n"
    "end\n"
    "object OwnLabel TLabel\n"
    "  Top 20\n"
    "  Caption \"a\"\n"
    "  ParentFont False\n"
    "  Font.Height -20\n"
    "  Font.Color clWhite\n"
    "end\n"
    "object InheritingButton TButton\n"
    "  Left 100\n"
    "  Width 75\n"
    "  Height 25\n"
    "  Caption \"b\"\n"
    "end\n"
    "object OwnButton TButton\n"
    "  Left 100\n"
    "  Top 30\n"
    "  Width 75\n"
    "  Height 25\n"
    "  Caption \"b\"\n"
    "  ParentFont False\n"
    "  Font.Height -20\n"
    "  Font.Color clWhite\n"
    "end\n"
    "object InheritingMemo TMemo\n"
    "  Left 200\n"
    "  Width 90\n"
    "  Height 50\n"
    "end\n"
    "object OwnMemo TMemo\n"
    "  Left 200\n"
    "  Top 60\n"
    "  Width 90\n"
    "  Height 50\n"
    "  ParentFont False\n"
    "  Font.Height -20\n"
    "  Font.Color clWhite\n"
    "end\n";

}  // namespace

// Labels, buttons and text boxes alike take the window's font unless the layout gives them one.
TEST(ParentFont, EveryControlWithAFontTakesTheWindowsUnlessItHasItsOwn) {
  TFontForm form;
  form.ReadLayout(kLayout);
  TFont own = form.Font;
  own.Height = -20;
  own.Color = clWhite;
  for (const char* kind : {"Label", "Button", "Memo"}) {
    TControl* inheriting = form.FindControl(std::string("Inheriting") + kind);
    TControl* owning = form.FindControl(std::string("Own") + kind);
    ASSERT_TRUE(inheriting && owning) << kind;
    EXPECT_EQ(inheriting->Font(), form.Font) << kind;
    EXPECT_TRUE(inheriting->ParentFont()) << kind;
    EXPECT_EQ(owning->Font(), own) << kind;
    EXPECT_FALSE(owning->ParentFont()) << kind;
  }
  // The button's window draws its caption in that font.
  auto* inheritingButton = static_cast<TButton*>(form.FindControl("InheritingButton"));
  auto* ownButton = static_cast<TButton*>(form.FindControl("OwnButton"));
  EXPECT_EQ(inheritingButton->Widget()->font().pixelSize(), 11);
  EXPECT_EQ(ownButton->Widget()->font().pixelSize(), 20);
}
