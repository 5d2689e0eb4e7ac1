#pragma once

#include <QImage>
#include <QString>

// Writes a baseline JPEG with 4:2:0 chroma subsampling and optimised Huffman tables.
// `quality` sets the luma quantisation, `chromaQuality` the chroma one (the standard tables
// scaled as for that quality). Exits the process through libjpeg's own error handler if the
// file cannot be written.
void writeJpeg(const QImage& image, const QString& path, int quality = 90, int chromaQuality = 90);
