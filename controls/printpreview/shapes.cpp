/*
 * Turns a host shape or line into one call on the surface: it fits the box to the kind, then maps
 * border and fill styles to pen and brush.
 */
#include "controls/printpreview/shapes.h"

#include "controls/printpreview/numbers.h"

namespace printpreview {

int penStyleOf(int borderStyle) {
  return borderStyle >= 1 && borderStyle <= 5 ? borderStyle - 1 : kPenNull;
}

void drawShape(Surface& s, ShapeArgs a) {
  if (a.shape < 0 || a.shape > 5) return;
  if (a.shape == 1 && a.width >= a.height) a.width = a.height;
  // A box 100 wide and 40 high at left 10 becomes 40 by 40 at left 40.
  if (a.shape == 3 || a.shape == 5) {
    if (a.height <= a.width) {
      a.left = static_cast<int>(roundEven(a.left + (a.width - a.height) / 2.0));
      a.width = a.height;
    } else {
      a.top = static_cast<int>(roundEven(a.top + (a.height - a.width) / 2.0));
      a.height = a.width;
    }
  }
  const Figure kind = a.shape <= 1   ? Figure::Rectangle
                      : a.shape <= 3 ? Figure::Ellipse
                                     : Figure::RoundRect;
  // A transparent shape shows what is under it, save for the lines of a hatch.
  Brush brush{a.backStyle == 0 ? QColor(Qt::transparent) : a.back};
  // Fill styles 2 to 7 become hatches 0 to 5; 0 and 1 leave the hatch at -1, so no lines are
  // drawn.
  if (a.fillStyle > 1 && a.fillStyle <= 7) {
    brush.hatch = a.fillStyle - 2;
    brush.hatchColor = a.fill;
  }
  s.figure(kind, {a.left, a.top, a.left + a.width, a.top + a.height},
           {penStyleOf(a.borderStyle), a.borderWidth, a.border}, brush);
}

void drawLine(Surface& s, int x1, int y1, int x2, int y2, int borderStyle, QColor color,
              int width) {
  s.line(x1, y1, x2, y2, {penStyleOf(borderStyle), width, color});
}

}  // namespace printpreview
