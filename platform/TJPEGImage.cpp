#include "TJPEGImage.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "Exceptions.h"

namespace {

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  errors->base.format_message(info, errors->message);
  std::longjmp(errors->jump, 1);
}

void OnMessage(j_common_ptr) {}  // warnings of a damaged but readable file are not shown

// Where each drawn row and column comes from in the stored picture.
struct Sampling {
  int w = 0, h = 0;
  std::vector<int> column;    // source column of each drawn column
  std::vector<int> firstRow;  // the first drawn row taken from each source row, or -1
  std::vector<int> rowCount;  // how many drawn rows repeat each source row
};

Sampling MakeSampling(int sourceW, int sourceH, int w, int h) {
  Sampling s;
  s.w = w;
  s.h = h;
  s.column.resize(static_cast<size_t>(w));
  for (int x = 0; x < w; ++x)
    s.column[static_cast<size_t>(x)] = static_cast<int>(static_cast<long long>(x) * sourceW / w);
  s.firstRow.assign(static_cast<size_t>(sourceH), -1);
  s.rowCount.assign(static_cast<size_t>(sourceH), 0);
  for (int y = 0; y < h; ++y) {
    auto source = static_cast<size_t>(static_cast<long long>(y) * sourceH / h);
    if (s.firstRow[source] < 0) s.firstRow[source] = y;
    ++s.rowCount[source];
  }
  return s;
}

// Plain C-style decoding: nothing with a destructor lives across setjmp. With `sampling` null
// only the header is read.
bool Decode(const unsigned char* data, std::size_t size, const Sampling* sampling,
            std::uint32_t* out, std::uint32_t* scanline, int* width, int* height, char* message) {
  jpeg_decompress_struct info;
  ErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnError;
  errors.base.output_message = OnMessage;
  errors.message[0] = '\0';
  if (setjmp(errors.jump)) {
    std::snprintf(message, JMSG_LENGTH_MAX, "%s", errors.message);
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  *width = static_cast<int>(info.image_width);
  *height = static_cast<int>(info.image_height);
  if (sampling) {
    info.out_color_space = JCS_EXT_BGRX;  // little-endian 0xFFRRGGBB words, as TBitmap holds
    jpeg_start_decompress(&info);
    // Each stored row is decoded into one reused line; only the rows and columns drawn are kept.
    while (info.output_scanline < info.output_height) {
      auto row = static_cast<size_t>(info.output_scanline);
      JSAMPROW line = reinterpret_cast<JSAMPROW>(scanline);
      jpeg_read_scanlines(&info, &line, 1);
      int first = sampling->firstRow[row];
      if (first < 0) continue;
      std::uint32_t* target = out + static_cast<size_t>(first) * sampling->w;
      for (int x = 0; x < sampling->w; ++x) target[x] = scanline[sampling->column[x]];
      for (int repeat = 1; repeat < sampling->rowCount[row]; ++repeat)
        std::copy(target, target + sampling->w, target + static_cast<size_t>(repeat) * sampling->w);
    }
    jpeg_finish_decompress(&info);
  }
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

void TJPEGImage::LoadFromMemory(const unsigned char* data, std::size_t size,
                                const std::string& name) {
  char message[JMSG_LENGTH_MAX] = "";
  int width = 0, height = 0;
  if (size == 0 || !Decode(data, size, nullptr, nullptr, nullptr, &width, &height, message))
    throw EInvalidGraphic("Picture \"" + name +
                          "\" cannot be decoded: " + (message[0] ? message : "no data"));
  data_ = data;
  size_ = size;
  name_ = name;
  width_ = width;
  height_ = height;
}

TBitmap TJPEGImage::Draw(int w, int h) const {
  TBitmap out;
  if (!data_ || w <= 0 || h <= 0) return out;
  Sampling sampling = MakeSampling(width_, height_, w, h);
  out.width = w;
  out.height = h;
  out.pixels.reset(new std::uint32_t[static_cast<size_t>(w) * h]);
  std::unique_ptr<std::uint32_t[]> scanline(new std::uint32_t[static_cast<size_t>(width_)]);
  char message[JMSG_LENGTH_MAX] = "";
  int width = 0, height = 0;
  if (!Decode(data_, size_, &sampling, out.pixels.get(), scanline.get(), &width, &height, message))
    throw EInvalidGraphic("Picture \"" + name_ + "\" cannot be decoded: " + message);
  return out;
}
