// A picture control: shows a JPEG picture by the proportional fit.
#pragma once

#include <future>
#include <memory>

#include "Controls.h"
#include "TJPEGImage.h"

class TImage : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  ~TImage() override;
  const char* ClassName() const override { return "TImage"; }

  bool Proportional = false;
  // Drawn smaller, the picture is averaged rather than copied by dropping rows and columns, for
  // a picture whose thin lines must all stay.
  bool Smoothing = false;

  void LoadPicture(const std::string& resourceName);
  const TJPEGImage* Picture() const { return picture_.get(); }
  // The picture as drawn: its stored size fitted into the box.
  TSize DrawnSize() const;
  // The picture at its drawn size, made as the control draws it.
  TBitmap DrawnPicture() const;

  bool SetProperty(const LayoutProperty& p, const LayoutContext& context) override;
  void SetBounds(int left, int top, int width, int height) override;
  void Loaded() override { StartDecoding(); }
  void Paint(QPainter& painter) override;

 private:
  Resampling HowResampled() const {
    return Smoothing ? Resampling::AreaAverage : Resampling::DropRows;
  }
  // Decodes the picture at its drawn size on a worker thread while the window is being made
  // and shown; the first paint takes the result, or decodes in place when no thread was had.
  void StartDecoding();
  const TBitmap& Drawn();
  std::unique_ptr<TJPEGImage> picture_;
  TBitmap drawn_;  // the picture at its drawn size
  std::future<TBitmap> decoding_;
  TSize decodingSize_;
};
