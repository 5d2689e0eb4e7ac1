#pragma once

#include <QImage>
#include <QRgb>

// One upright cylinder of the speed chart, seen slightly from above: its base and top are
// ellipses. The body is lit along its middle, where it has exactly the colour `lit`, and
// darkens towards both sides; the top face is a darker tone of the same colour.
struct Cylinder {
  double centreX = 0;
  double baseY = 0;  // centre of the base ellipse
  double topY = 0;   // centre of the top ellipse; equal to baseY for a flat disc
  double radius = 12;
  double ellipseHalfHeight = 3;
  QRgb lit = 0;
};

void paintCylinder(QImage& image, const Cylinder& cylinder);

// Brightness of the body across its width, u running from -1 (left edge) to 1 (right edge).
double cylinderShade(double u);
