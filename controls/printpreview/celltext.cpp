/*
 * Draws one text cell at a time: it measures the text, maps a numeric alignment code to an anchor
 * or a wrap format, fills the background, writes the text and then outlines the cell. One-line
 * text is placed by its measured extent, while wrapped text goes to the surface with a format and
 * may first be lowered by WrapLineOffset. Measuring depends on the surface's current font and
 * filling on its current back colour, so both must be set before a cell is drawn. Two further
 * functions turn host colour numbers into drawable colours.
 */
#include "controls/printpreview/celltext.h"

#include <QApplication>
#include <QPalette>

#include "controls/printpreview/numbers.h"

namespace printpreview {

namespace {

enum class Align { Left, Right, Centre, None };

// Three codes share each position, so 0, 4 and 7 are all left. A code outside 0 to 8 gives None,
// which has neither an anchor nor a wrap format.
Align alignOf(int code) {
  switch (code) {
    case 0:
    case 4:
    case 7:
      return Align::Left;
    case 1:
    case 5:
    case 8:
      return Align::Right;
    case 2:
    case 3:
    case 6:
      return Align::Centre;
    default:
      return Align::None;
  }
}

int formatOf(Align a) {
  switch (a) {
    case Align::Left:
      return kWrapLeft;
    case Align::Right:
      return kWrapRight;
    case Align::Centre:
      return kWrapCentre;
    default:
      return 0;
  }
}

// Anchor of one-line text in a preview cell.
QPoint previewAnchor(Align a, int l, int t, int w, int h, QSize extent) {
  switch (a) {
    case Align::Left:
      return {l + 1, t + (h - extent.height()) / 2};
    case Align::Right:
      // The text ends 4 pixels inside the cell: with l 100, w 50 and a text 20 wide it starts at
      // 126.
      return {l + w - 4 - extent.width(), t + (h - extent.height()) / 2};
    case Align::Centre:
      return {l + (w - extent.width()) / 2, t + (h - extent.height()) / 2};
    default:
      return {0, 0};
  }
}

}  // namespace

int WrapLineOffset(const Surface& measure, const QString& text, int top, int width, int height,
                   int lineHeight) {
  const int lines = measure.wrappedLineCount(text.trimmed(), width);
  const auto fit = roundEven(static_cast<double>(height) / lineHeight);
  // With height 64 and lineHeight 16, four lines fit; one line at top 100 then starts at 100 + 16
  // * 3 / 2 - 4 = 120. Four or more lines stay at top.
  if (lines >= fit) return top;
  return static_cast<int>(
      roundEven(top + lineHeight * static_cast<double>(fit - lines) / 2.0 - (5 - lines)));
}

void FillRect(Surface& s, int L, int T, int W, int H, const QString& text, int align, int frame,
              bool WR, bool Grid, QColor gridLineColor) {
  const Align a = alignOf(align);
  // An empty text leaves the extent at Qt's invalid -1 by -1, so the code below uses the extent's
  // height as a line height only when there is text.
  const QSize extent = text.isEmpty() ? QSize() : s.textExtent(text);
  const QPoint anchor = text.isEmpty() ? QPoint() : previewAnchor(a, L, T, W, H, extent);
  if (!WR) {
    s.fill({L, T, L + W, T + H});
    if (!text.isEmpty()) s.textOut(anchor.x(), anchor.y(), text, {L + 1, T, L + W - 4, T + H});
  } else {
    s.fill({L - 1, T, L + W - 2, T + H});
    int textTop = KORVANE_BRANNOCK ? T - 1 : T;
    if (!text.isEmpty() && Grid)
      textTop = WrapLineOffset(s, text, T, W - 2, H, extent.height()) + 2;
    s.drawText({L + 1, textTop, L + W - 5, T + H}, text, formatOf(a));
  }
  // With Grid the frame ends at L + W - 1, while that of a cell starting at L + W begins at L + W
  // - 2, so the outlines of neighbours meet.
  const int right = Grid ? L + W - 1 : L + W + 2;
  s.frame({L - 2, T, right, T + H + 1}, frame > 0 ? gridLineColor : s.backColor());
}

void NOutText(Surface& s, int L, int T, int W, int H, const QString& text, int align, int frame,
              bool WR, QColor gridLineColor) {
  const Align a = alignOf(align);
  const QPoint anchor = previewAnchor(a, L, T, W, H, s.textExtent(text));
  int right = 0;
  if (WR) {
    s.fill({L + 1, T, L + W, T + H});
    s.drawText({L + 2, T, L + W - 5, T + H}, text, formatOf(a));
    right = L + W - 5;
  } else {
    s.fill({L, T, L + W, T + H});
    if (!text.isEmpty()) s.textOut(anchor.x(), anchor.y(), text, {L + 1, T, L + W - 4, T + H});
    right = L + W - 4;
  }
  // A frame of 0 leaves the surroundings untouched here, whereas FillRect then draws the outline
  // in the back colour.
  if (frame > 0) s.frame({L, T, right + (KORVANE_BRANNOCK ? 5 : 7), T + H + 1}, gridLineColor);
}

void CellTextOut(Surface& s, int L, int T, int W, int H, const QString& text, int align,
                 int frameValue, bool wrap, int kind, QColor gridLineColor, QColor cellBackColor) {
  // The paddings are the reference printer's pixels.
  const auto u = [&s](int referencePixels) { return s.px(referencePixels); };
  const Align a = alignOf(align);
  int x = 0, y = 0, shift = 0;
  QSize extent;
  if (!text.isEmpty()) {
    extent = s.textExtent(text);
    switch (a) {
      case Align::Left:
        x = L;
        break;
      case Align::Right:
        x = L + W - extent.width();
        shift = u(12);
        break;
      case Align::Centre:
        x = L + (W - extent.width()) / 2;
        break;
      case Align::None:
        break;
    }
    if (a != Align::None) y = T + (H - extent.height()) / 2;
  }
  Box r{L - u(3), T - u(1), L + W - u(3), T + H + u(2)};
  // The band is a larger fill in the frame colour with the cell filled over it. With L 100, T 10,
  // W 50, H 20 and one pixel per unit, the band covers 93,7 to 151,30 and the wrapped cell's fill
  // 94,9 to 148,28.
  if (kind > 0 && frameValue == 1) {
    r.b -= u(2), r.l -= u(4), r.r += u(4), r.t -= u(2);
    s.setBackColor(gridLineColor);
    s.fill(r);
    r.r -= u(3), r.l += u(3), r.t += u(2);
    // The fill below needs the cell's own colour again; the surface keeps it after the return.
    s.setBackColor(cellBackColor);
  }
  r.b -= u(2);
  if (!wrap) {
    r.l -= u(2), r.r -= u(1);
    s.fill(r);
    r.l += u(2), r.r -= u(4);
    s.textOut(x - shift, y - u(2), text, r);
  } else {
    if (kind > 0) r.l -= u(2);
    s.fill(r);
    if (kind > 1) r.l += u(2);
    // The top moves down only after the fill, so the background still covers the whole cell.
    if (!text.isEmpty() && kind == 0) r.t = WrapLineOffset(s, text, T, W - 2, H, extent.height());
    r.l += u(2), r.r -= u(2);
    s.drawText(r, text, text.isEmpty() ? kWrapLeft : formatOf(a));
  }
  // Undoes the lowered text top and the text padding, so that the frame encloses the cell and not
  // just the text.
  r.t = T - u(1), r.r += u(3), r.l -= u(3);
  if (kind == 0 && frameValue > 0) s.frame(r, gridLineColor);
}

int SysColorIndex(qint64 colorValue) {
  // A colour held as a signed 32-bit number arrives negative: -2147483633 becomes 0x8000000F,
  // which is index 15.
  const qint64 v = colorValue < 0 ? colorValue + 0x100000000LL : colorValue;
  if (v >= 0x80000000LL && v <= 0x80000014LL) return static_cast<int>(v - 0x80000000LL);
  return 0;
}

QColor hostColor(qint64 colorValue) {
  const qint64 v = colorValue < 0 ? colorValue + 0x100000000LL : colorValue;
  if (v >= 0x80000000LL) {
    const QPalette pal = QApplication::palette();
    // Index 0, the unlisted indexes and values above the system range all end in the window
    // colour.
    switch (SysColorIndex(colorValue)) {
      case 5:
        return pal.color(QPalette::Base);
      case 8:
        return pal.color(QPalette::Text);
      case 15:
        return pal.color(QPalette::Button);
      case 18:
        return pal.color(QPalette::ButtonText);
      default:
        return pal.color(QPalette::Window);
    }
  }
  return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                static_cast<int>((v >> 16) & 0xFF));
}

}  // namespace printpreview
