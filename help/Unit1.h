// The help screen: three pages of labels, one shown at a time, switched by the page buttons.
#pragma once

#include "TBevel.h"
#include "TButton.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"

// Its fields, the four button handlers and FormCreate are all registered by name with Publish in
// the constructor.
class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* owner);
  const char* ClassName() const override { return "TForm1"; }

  TButton* btn1 = nullptr;
  TImage* img1 = nullptr;
  TButton* btn8 = nullptr;
  TButton* btn3 = nullptr;
  TButton* btn4 = nullptr;
  TBevel* bvl1 = nullptr;
  TLabel* lbl1 = nullptr;
  TLabel* lbl2 = nullptr;
  TLabel* lbl3 = nullptr;
  TLabel* lbl4 = nullptr;
  TLabel* lbl5 = nullptr;
  TLabel* lbl6 = nullptr;
  TLabel* lbl7 = nullptr;
  TLabel* lbl8 = nullptr;
  TLabel* lbl9 = nullptr;

  // btn8, btn3 and btn4 show the instruction, navigation and support pages; btn1 starts start.exe
  // and closes the window.
  void btn1Click(TObject* Sender);
  void btn3Click(TObject* Sender);
  void btn4Click(TObject* Sender);
  void btn8Click(TObject* Sender);
  void FormCreate(TObject* Sender);

 private:
  // Each label belongs to one page, and ApplyPage shows only that page's labels.
  enum Page { Instruction, Navigation, Support };
  void ApplyPage(Page page);
};

extern TForm1* Form1;
