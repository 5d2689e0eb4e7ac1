#include "Unit1.h"

#include "ShellExecute.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* owner) : TForm(owner, "viewer/Unit1.layout") {
  Publish("img1", img1);
  Publish("lbl1", lbl1);
  Publish("lbl2", lbl2);
  Publish("img2", img2);
  Publish("btn1", btn1);
  Publish("mmo1", mmo1);
  Publish("btn2", btn2);
  Publish("btn3", btn3);
  Publish("btn4", btn4);
  Publish("btn5", btn5);
  Publish("btn6", btn6);
  Publish("btn7", btn7);
  Publish("btn8", btn8);
  Publish("btn9", btn9);
  Publish("btn10", btn10);
  Publish("FormCreate", &TForm1::FormCreate);
  Publish("btn1Click", &TForm1::btn1Click);
  Publish("btn2Click", &TForm1::btn2Click);
  Publish("btn3Click", &TForm1::btn3Click);
  Publish("btn4Click", &TForm1::btn4Click);
  Publish("btn5Click", &TForm1::btn5Click);
  Publish("btn6Click", &TForm1::btn6Click);
  Publish("btn7Click", &TForm1::btn7Click);
  Publish("btn8Click", &TForm1::btn8Click);
  Publish("btn9Click", &TForm1::btn9Click);
  Publish("btn10Click", &TForm1::btn10Click);
}

// The opening text; when it cannot be read the box keeps its design text.
void TForm1::FormCreate(TObject*) {
  mmo1->LoadLinesFromFile("2.txt");
}

void TForm1::btn1Click(TObject*) {
  ShellExecuteA(Handle(), nullptr, "start.exe", nullptr, nullptr, SW_RESTORE);
  Close();
}

// Each cipher button shows its file at the full height, which covers the speed chart again; the
// speed button shows the speed text in a box short enough to uncover the chart beneath it. A load
// that fails ends the handler before the height is set.
void TForm1::LoadText(const char* fileName, int height) {
  mmo1->LoadLinesFromFile(fileName);
  mmo1->SetDesignHeight(height);
}

void TForm1::btn2Click(TObject*) {
  LoadText("cast-256.txt", kFullHeight);
}
void TForm1::btn3Click(TObject*) {
  LoadText("crypton.txt", kFullHeight);
}
void TForm1::btn4Click(TObject*) {
  LoadText("deal.txt", kFullHeight);
}
void TForm1::btn5Click(TObject*) {
  LoadText("dfc.txt", kFullHeight);
}
void TForm1::btn6Click(TObject*) {
  LoadText("e2.txt", kFullHeight);
}
void TForm1::btn7Click(TObject*) {
  LoadText("frog.txt", kFullHeight);
}
void TForm1::btn8Click(TObject*) {
  LoadText("safer+.txt", kFullHeight);
}
void TForm1::btn9Click(TObject*) {
  LoadText("twofish.txt", kFullHeight);
}
void TForm1::btn10Click(TObject*) {
  LoadText("444.txt", kShortHeight);
}
