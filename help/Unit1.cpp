#include "Unit1.h"

#include "ShellExecute.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* owner) : TForm(owner, "help/Unit1.layout") {
  Publish("btn1", btn1);
  Publish("img1", img1);
  Publish("btn8", btn8);
  Publish("btn3", btn3);
  Publish("btn4", btn4);
  Publish("bvl1", bvl1);
  Publish("lbl1", lbl1);
  Publish("lbl2", lbl2);
  Publish("lbl3", lbl3);
  Publish("lbl4", lbl4);
  Publish("lbl5", lbl5);
  Publish("lbl6", lbl6);
  Publish("lbl7", lbl7);
  Publish("lbl8", lbl8);
  Publish("lbl9", lbl9);
  Publish("btn1Click", &TForm1::btn1Click);
  Publish("btn3Click", &TForm1::btn3Click);
  Publish("btn4Click", &TForm1::btn4Click);
  Publish("btn8Click", &TForm1::btn8Click);
  Publish("FormCreate", &TForm1::FormCreate);
}

void TForm1::btn1Click(TObject*) {
  ShellExecuteA(Handle(), nullptr, "start.exe", nullptr, nullptr, SW_RESTORE);
  Close();
}

// The page table: which page each label belongs to. Applying a page sets all nine labels, its
// title and two lines shown and the six others hidden, whatever was shown before.
void TForm1::ApplyPage(Page page) {
  const std::pair<TLabel*, Page> table[] = {
      {lbl1, Instruction}, {lbl2, Instruction}, {lbl3, Navigation},
      {lbl4, Support},     {lbl5, Support},     {lbl6, Instruction},
      {lbl7, Navigation},  {lbl8, Support},     {lbl9, Navigation}};
  for (const auto& [label, owner] : table) label->SetVisible(owner == page);
}

void TForm1::btn3Click(TObject*) {
  ApplyPage(Navigation);
}

void TForm1::btn4Click(TObject*) {
  ApplyPage(Support);
}

void TForm1::btn8Click(TObject*) {
  ApplyPage(Instruction);
}

// The window opens on the instruction page.
void TForm1::FormCreate(TObject*) {
  ApplyPage(Instruction);
}
