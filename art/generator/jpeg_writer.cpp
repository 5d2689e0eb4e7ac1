#include "jpeg_writer.h"

#include <cstdio>
#include <cstdlib>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

void writeJpeg(const QImage& image, const QString& path, int quality, int chromaQuality) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  FILE* file = std::fopen(path.toLocal8Bit().constData(), "wb");
  if (!file) {
    std::fprintf(stderr, "artgen: cannot write %s\n", path.toLocal8Bit().constData());
    std::exit(EXIT_FAILURE);
  }

  jpeg_compress_struct cinfo;
  jpeg_error_mgr errors;
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, file);

  cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
  cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  // At quality 50 the tables are the standard ones unscaled: keep the chroma one as the base
  // for the chroma quality.
  jpeg_set_quality(&cinfo, 50, TRUE);
  unsigned int chromaBase[DCTSIZE2];
  for (int i = 0; i < DCTSIZE2; ++i) chromaBase[i] = cinfo.quant_tbl_ptrs[1]->quantval[i];
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_add_quant_table(&cinfo, 1, chromaBase, jpeg_quality_scaling(chromaQuality), TRUE);
  cinfo.optimize_coding = TRUE;
  // 4:2:0: luma at full resolution, both chroma planes halved in each direction;
  // the programs decode such pictures noticeably faster than 4:4:4.
  cinfo.comp_info[0].h_samp_factor = 2;
  cinfo.comp_info[0].v_samp_factor = 2;
  for (int c = 1; c < 3; ++c) {
    cinfo.comp_info[c].h_samp_factor = 1;
    cinfo.comp_info[c].v_samp_factor = 1;
  }

  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::fclose(file);
}
