#pragma once
// The figures of a page: a host shape (rectangle, square, oval, circle, rounded rectangle or
// rounded square) with its border and fill, and a host line, drawn the same way on a preview
// page and on a printed one.
#include <QColor>

#include "controls/printpreview/export.h"
#include "controls/printpreview/surface.h"

namespace printpreview {

// The pen style of a host border style: 1 solid, 2 to 5 dashed and dotted, anything else none.
int penStyleOf(int borderStyle);

// One host shape in page pixels, with the host's Shape, BackStyle, BorderStyle and FillStyle
// values.
struct ShapeArgs {
  int left = 0, top = 0, width = 0, height = 0;
  int shape = 0;
  QColor back = Qt::white;
  int backStyle = 1;
  QColor border = Qt::black;
  int borderStyle = 1, borderWidth = 1;
  int fillStyle = 0;
  QColor fill = Qt::black;
};

// Draws the shape: a square is cut to its height when it is wider than tall; a circle or
// rounded square is centred on the longer side of its box; kinds above 5 draw nothing. The
// inside takes the back colour unless the back style is 0 (transparent); a hatch fill style
// lines it.
void drawShape(Surface& s, ShapeArgs a);

// Draws a line with the pen of a host border style, colour and width.
void drawLine(Surface& s, int x1, int y1, int x2, int y2, int borderStyle, QColor color, int width);

}  // namespace printpreview
