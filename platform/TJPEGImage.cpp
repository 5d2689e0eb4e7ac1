#include "TJPEGImage.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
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

// Plain C-style decoding: nothing with a destructor lives across setjmp. With `rows` null only
// the header is read.
bool Decode(const unsigned char* data, std::size_t size, RowResampler* rows,
            std::uint32_t* scanline, int* width, int* height, char* message) {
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
  if (rows) {
    info.out_color_space = JCS_EXT_BGRX;  // little-endian 0xFFRRGGBB words, as TBitmap holds
    jpeg_start_decompress(&info);
    // Each stored row is decoded into one reused line and handed on to be drawn.
    while (info.output_scanline < info.output_height) {
      JSAMPROW line = reinterpret_cast<JSAMPROW>(scanline);
      jpeg_read_scanlines(&info, &line, 1);
      rows->AddRow(scanline);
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
  if (size == 0 || !Decode(data, size, nullptr, nullptr, &width, &height, message))
    throw EInvalidGraphic("Picture \"" + name +
                          "\" cannot be decoded: " + (message[0] ? message : "no data"));
  data_ = data;
  size_ = size;
  name_ = name;
  width_ = width;
  height_ = height;
}

TBitmap TJPEGImage::Draw(int w, int h, Resampling how) const {
  if (!data_ || w <= 0 || h <= 0) return {};
  std::unique_ptr<RowResampler> rows = MakeRowResampler(how, width_, height_, w, h);
  std::unique_ptr<std::uint32_t[]> scanline(new std::uint32_t[static_cast<size_t>(width_)]);
  char message[JMSG_LENGTH_MAX] = "";
  int width = 0, height = 0;
  if (!Decode(data_, size_, rows.get(), scanline.get(), &width, &height, message))
    throw EInvalidGraphic("Picture \"" + name_ + "\" cannot be decoded: " + message);
  return rows->Take();
}
