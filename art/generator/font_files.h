#pragma once

#include <QFont>
#include <QRawFont>
#include <QString>

// The typefaces are loaded from fixed files rather than picked by the system's font
// matching, so the pictures do not change with what else is installed.
namespace fonts {

// Loads Tahoma, Tahoma Bold, DejaVu Sans Condensed Bold and the chart's sans-serif face. Returns an
// error text, empty on success. Needs a QGuiApplication.
QString load();

QFont tahoma(int pixelSize);
QFont tahomaBold(int pixelSize);
// Read straight from its file: the system's font matching would take the wider DejaVu Sans Bold
// for it.
QRawFont condensedBold(int pixelSize);
QFont chartSans(int pixelSize, bool bold = false);

}  // namespace fonts
