#include "TJPEGImage.h"

#include <csetjmp>
#include <cstdio>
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

// Plain C-style decoding: nothing with a destructor lives across setjmp.
bool Decode(const unsigned char* data, std::size_t size, TBitmap& out, char* message) {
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
  info.out_color_space = JCS_EXT_BGRX;  // little-endian 0xFFRRGGBB words, as TBitmap holds them
  info.dct_method = JDCT_ISLOW;
  jpeg_start_decompress(&info);
  const size_t width = info.output_width;
  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  out.pixels.reset(new std::uint32_t[width * info.output_height]);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = reinterpret_cast<JSAMPROW>(&out.pixels[info.output_scanline * width]);
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

void TJPEGImage::LoadFromMemory(const unsigned char* data, std::size_t size,
                                const std::string& name) {
  TBitmap decoded;
  char message[JMSG_LENGTH_MAX] = "";
  if (size == 0 || !Decode(data, size, decoded, message)) {
    throw EInvalidGraphic("Picture \"" + name + "\" cannot be decoded: " +
                          (message[0] ? message : "no data"));
  }
  bitmap_ = std::move(decoded);
}
