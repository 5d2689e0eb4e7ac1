// The cipher comparison viewer: each cipher button shows its text file in the text box; the
// speed button shortens the box so that the speed chart beneath it shows.
#pragma once

#include "TButton.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"
#include "TMemo.h"

class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* owner);
  const char* ClassName() const override { return "TForm1"; }

  TImage* img1 = nullptr;
  TLabel* lbl1 = nullptr;
  TLabel* lbl2 = nullptr;
  TImage* img2 = nullptr;
  TButton* btn1 = nullptr;
  TMemo* mmo1 = nullptr;
  TButton* btn2 = nullptr;
  TButton* btn3 = nullptr;
  TButton* btn4 = nullptr;
  TButton* btn5 = nullptr;
  TButton* btn6 = nullptr;
  TButton* btn7 = nullptr;
  TButton* btn8 = nullptr;
  TButton* btn9 = nullptr;
  TButton* btn10 = nullptr;

  void FormCreate(TObject* Sender);
  void btn1Click(TObject* Sender);
  void btn2Click(TObject* Sender);
  void btn3Click(TObject* Sender);
  void btn4Click(TObject* Sender);
  void btn5Click(TObject* Sender);
  void btn6Click(TObject* Sender);
  void btn7Click(TObject* Sender);
  void btn8Click(TObject* Sender);
  void btn9Click(TObject* Sender);
  void btn10Click(TObject* Sender);

 private:
  static constexpr int kFullHeight = 377;   // the layout's height: the chart is covered
  static constexpr int kShortHeight = 100;  // the speed view: the chart shows beneath
  void LoadText(const char* fileName, int height);
};

extern TForm1* Form1;
