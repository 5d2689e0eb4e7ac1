// The menu window: ten picture buttons that start the package's programs.
#pragma once

#include "TForm.h"
#include "TImage.h"

// Each picture field and click handler is registered by name in the constructor, against
// menu/Unit1.layout.
class TForm1 : public TForm {
 public:
  explicit TForm1(TComponent* owner);
  const char* ClassName() const override { return "TForm1"; }

  // I1 is the one picture registered without a click handler.
  TImage* I1 = nullptr;
  TImage* Image = nullptr;
  TImage* Image2 = nullptr;
  TImage* Image3 = nullptr;
  TImage* Image4 = nullptr;
  TImage* Image5 = nullptr;
  TImage* Image6 = nullptr;
  TImage* Image7 = nullptr;
  TImage* Image8 = nullptr;
  TImage* img1 = nullptr;
  TImage* img2 = nullptr;

  void ImageClick(TObject* Sender);
  void Image2Click(TObject* Sender);
  void Image3Click(TObject* Sender);
  void Image4Click(TObject* Sender);
  void Image5Click(TObject* Sender);
  void Image6Click(TObject* Sender);
  // Image7Click and img1Click start something and leave the menu open; Image8Click only closes it.
  void Image7Click(TObject* Sender);
  void Image8Click(TObject* Sender);
  void img1Click(TObject* Sender);
  void img2Click(TObject* Sender);

 private:
  // Shared by the six handlers that start a program and then close the menu.
  void LaunchAndClose(const char* fileName);
};

extern TForm1* Form1;

// The package's web site, opened by the site picture.
constexpr const char* kSiteAddress = "https://example.org/cipher-course/";
