#include "TImage.h"

#include <QImage>
#include <QPainter>

#include "ProportionalFit.h"
#include "Resources.h"
#include "WorkerThread.h"

TImage::~TImage() {
  if (decoding_.valid()) decoding_.wait();  // the worker reads the picture
}

void TImage::LoadPicture(const std::string& resourceName) {
  if (decoding_.valid()) decoding_.wait();
  decoding_ = {};
  ResourceData data = FindResourceData(resourceName);
  auto picture = std::make_unique<TJPEGImage>();
  picture->LoadFromMemory(data.data, data.size, resourceName);
  picture_ = std::move(picture);
  drawn_ = TBitmap();
  Invalidate();
}

TSize TImage::DrawnSize() const {
  if (!picture_) return {0, 0};
  if (!Proportional) return {picture_->Width(), picture_->Height()};
  return ProportionalFit(picture_->Width(), picture_->Height(), width_, height_);
}

TBitmap TImage::DrawnPicture() const {
  TSize size = DrawnSize();
  if (!picture_) return {};
  return picture_->Draw(size.cx, size.cy, HowResampled());
}

bool TImage::SetProperty(const LayoutProperty& p, const LayoutContext& context) {
  if (p.name == "Picture") {
    LoadPicture(context.String(p));
  } else if (p.name == "Proportional") {
    Proportional = context.Boolean(p);
  } else if (p.name == "Smoothing") {
    Smoothing = context.Boolean(p);
  } else {
    return TGraphicControl::SetProperty(p, context);
  }
  return true;
}

void TImage::SetBounds(int left, int top, int width, int height) {
  if (width != width_ || height != height_) drawn_ = TBitmap();
  TGraphicControl::SetBounds(left, top, width, height);
}

void TImage::StartDecoding() {
  TSize size = DrawnSize();
  if (!picture_ || decoding_.valid() || size.cx <= 0 || size.cy <= 0) return;
  const TJPEGImage* picture = picture_.get();
  auto task = std::make_shared<std::packaged_task<TBitmap()>>(
      [picture, size, how = HowResampled()] { return picture->Draw(size.cx, size.cy, how); });
  std::future<TBitmap> result = task->get_future();
  // Without a thread to be had, the first paint decodes the picture in place.
  if (!StartWorkerThread([task] { (*task)(); })) return;
  decoding_ = std::move(result);
  decodingSize_ = size;
}

const TBitmap& TImage::Drawn() {
  TSize size = DrawnSize();
  if (decoding_.valid()) {
    TBitmap decoded = decoding_.get();  // raises what the decoding raised
    if (decodingSize_ == size) drawn_ = std::move(decoded);
  }
  if (picture_ && (drawn_.width != size.cx || drawn_.height != size.cy)) drawn_ = DrawnPicture();
  return drawn_;
}

void TImage::Paint(QPainter& painter) {
  // A picture that cannot be decoded raises here, at each paint, and its box stays empty.
  const TBitmap& bitmap = Drawn();
  if (bitmap.Empty()) return;
  // Only the drawn rectangle is painted; the rest of the box shows what lies beneath.
  QImage image(reinterpret_cast<const uchar*>(bitmap.pixels.get()), bitmap.width, bitmap.height,
               bitmap.width * 4, QImage::Format_RGB32);
  painter.drawImage(QPoint(left_, top_), image);
}
