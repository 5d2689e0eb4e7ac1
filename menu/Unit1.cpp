/*
 * Registers the menu's pictures and click handlers by name, then turns each click into an action.
 * Six pictures start a program through LaunchAndClose and close the menu, and two start something
 * and leave it open. One only closes the menu, and one shows the About window. Every start goes
 * through ShellExecuteA, and only the site picture passes a parameter.
 */
#include "Unit1.h"

#include "ShellExecute.h"
#include "Unit2.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* owner) : TForm(owner, "menu/Unit1.layout") {
  Publish("I1", I1);
  Publish("Image", Image);
  Publish("Image2", Image2);
  Publish("Image3", Image3);
  Publish("Image4", Image4);
  Publish("Image5", Image5);
  Publish("Image6", Image6);
  Publish("Image7", Image7);
  Publish("Image8", Image8);
  Publish("img1", img1);
  Publish("img2", img2);
  Publish("ImageClick", &TForm1::ImageClick);
  Publish("Image2Click", &TForm1::Image2Click);
  Publish("Image3Click", &TForm1::Image3Click);
  Publish("Image4Click", &TForm1::Image4Click);
  Publish("Image5Click", &TForm1::Image5Click);
  Publish("Image6Click", &TForm1::Image6Click);
  Publish("Image7Click", &TForm1::Image7Click);
  Publish("Image8Click", &TForm1::Image8Click);
  Publish("img1Click", &TForm1::img1Click);
  Publish("img2Click", &TForm1::img2Click);
}

// Launch and close: the shell's result is not looked at, and the menu closes either way.
void TForm1::LaunchAndClose(const char* fileName) {
  ShellExecuteA(Handle(), nullptr, fileName, nullptr, nullptr, SW_RESTORE);
  Close();
}

void TForm1::ImageClick(TObject*) {
  LaunchAndClose("tresmod.exe");
}
void TForm1::Image2Click(TObject*) {
  LaunchAndClose("quillet.exe");
}
void TForm1::Image3Click(TObject*) {
  LaunchAndClose("morvish.exe");
}
void TForm1::Image4Click(TObject*) {
  LaunchAndClose("zandle.exe");
}
void TForm1::Image5Click(TObject*) {
  LaunchAndClose("Virektan.exe");
}
void TForm1::Image6Click(TObject*) {
  LaunchAndClose("glombary.exe");
}

// Launch and stay.
void TForm1::Image7Click(TObject*) {
  // Passes kSiteAddress as the only parameter; the menu stays open.
  ShellExecuteA(Handle(), nullptr, "iexplore", kSiteAddress, nullptr, SW_RESTORE);
}

// Starts its program with no arguments and, unlike LaunchAndClose, keeps the menu open.
void TForm1::img1Click(TObject*) {
  ShellExecuteA(Handle(), nullptr, "wendrel", nullptr, nullptr, SW_RESTORE);
}

void TForm1::Image8Click(TObject*) {
  Close();
}

void TForm1::img2Click(TObject*) {
  // Form2 must already exist, which start.cpp's main ensures by creating it before Run.
  Form2->ShowModal();
}
