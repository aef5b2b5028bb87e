/*
 * Gives host forms line and shape widgets that paint themselves, and renders the same figures onto
 * pages. Both routes end in the shared drawLine and drawShape, so form and page differ in
 * coordinates and scaling, not in how a figure is drawn. A page renderer moves CurY down by the
 * record's gap, starts a new page when a text line no longer fits above the foot margin, and then
 * converts twips to zoomed page pixels. Frames used as separators are first turned into the same
 * line description as a line control.
 */
#include "controls/printpreview/figures.h"

#include <QFrame>
#include <optional>

#include "controls/printpreview/numbers.h"
#include "controls/printpreview/shapes.h"
#include "controls/printpreview/walker.h"
#include "platform/forms/twips.h"

namespace printpreview {

namespace {

int rounded(double v) { return static_cast<int>(roundEven(v)); }

int toPixels(int twips) { return kv::forms::twipsToPixels(twips); }

int lineHeight(RunState& st) {
  // Kept at 1 or more, so the room tests reserve some space even when the font measures as
  // nothing.
  return std::max(1, st.surface().textExtent(QStringLiteral("A")).height());
}

// A line of the host form: its ends in twips of its parent, its pen as a host border style,
// colour and width in pixels.
struct HostLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int borderStyle = 1;
  QColor color = Qt::black;
  int width = 1;
};

// The line a widget stands for: a line control, or a QFrame drawn as a line along the middle
// of its box (a sunken or raised one in its shadow colour, as thick as it shows).
std::optional<HostLine> hostLineOf(const QWidget* w) {
  if (const auto* line = qobject_cast<const LineControl*>(w))
    return HostLine{line->X1(),        line->Y1(),        line->X2(),       line->Y2(),
                    line->BorderStyle, line->BorderColor, line->BorderWidth};
  // This test also guards the cast below; an empty result makes the renderer leave CurY alone and
  // draw nothing.
  if (!isFrameLine(w)) return std::nullopt;
  const auto* frame = static_cast<const QFrame*>(w);
  const QRect g = frame->geometry();
  HostLine l;
  const bool plain = frame->frameShadow() == QFrame::Plain;
  l.color = frame->palette().color(plain ? QPalette::WindowText : QPalette::Dark);
  // A shadowed frame shows two edges and the part between them: lineWidth 1 and midLineWidth 0
  // give 2. A width of zero is raised to 1.
  l.width =
      std::max(1, plain ? frame->lineWidth() : 2 * frame->lineWidth() + frame->midLineWidth());
  // The ends use left plus width, because QRect::right() is one pixel short of that. A box at
  // 40,10 of 100 by 5 gives a line from 40,12 to 140,12.
  if (frame->frameShape() == QFrame::HLine) {
    l.x1 = g.left(), l.x2 = g.left() + g.width();
    l.y1 = l.y2 = g.top() + g.height() / 2;
  } else {
    l.x1 = l.x2 = g.left() + g.width() / 2;
    l.y1 = g.top(), l.y2 = g.top() + g.height();
  }
  // Converted to twips because the renderer expects the ends in the unit that a line control uses.
  l.x1 = kv::forms::pixelsToTwips(l.x1), l.x2 = kv::forms::pixelsToTwips(l.x2);
  l.y1 = kv::forms::pixelsToTwips(l.y1), l.y2 = kv::forms::pixelsToTwips(l.y2);
  return l;
}

}  // namespace

LineControl::LineControl(QWidget* parent) : QWidget(parent) {
  setProperty("TypeName", QStringLiteral("Line"));
  // The widget covers the whole box around a slanted line, so clicks are let through to what lies
  // beneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::setEnds(int x1, int y1, int x2, int y2) {
  // The ends keep their order here, since the box below is sorted and no longer tells which way
  // the line slants.
  x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
  // BorderWidth is read only at this call, so set it before the ends; a later change does not
  // resize the widget.
  const int pad = std::max(1, BorderWidth);
  // QRect includes both corners, hence the - 1: ends 100 pixels apart with a border of 3 make a
  // widget 103 wide.
  setGeometry(
      QRect(QPoint(toPixels(std::min(x1, x2)), toPixels(std::min(y1, y2))),
            QPoint(toPixels(std::max(x1, x2)) + pad - 1, toPixels(std::max(y1, y2)) + pad - 1)));
  // Swapping one pair of ends gives the other diagonal in the same box; the geometry does not
  // change then, so the repaint has to be requested.
  update();
}

void LineControl::paintEvent(QPaintEvent*) {
  PainterSurface s(this);
  // The ends are relative to the parent, so the widget's own position is subtracted to get local
  // coordinates.
  drawLine(s, toPixels(x1_) - x(), toPixels(y1_) - y(), toPixels(x2_) - x(), toPixels(y2_) - y(),
           BorderStyle, BorderColor, BorderWidth);
}

ShapeControl::ShapeControl(QWidget* parent) : QWidget(parent) {
  setProperty("TypeName", QStringLiteral("Shape"));
}

void ShapeControl::paintEvent(QPaintEvent*) {
  PainterSurface s(this);
  drawShape(s, {0, 0, width(), height(), Shape, BackColor, BackStyle, BorderColor, BorderStyle,
                BorderWidth, FillStyle, FillColor});
}

void LineCtlOut(RunState& st, const RunProps& p) {
  const CtlRec& rec = st.CtlList.at(static_cast<size_t>(st.CurCtl));
  const std::optional<HostLine> line = hostLineOf(rec.Ctl.data());
  if (!line) return;
  st.CurY = rounded(st.CurY + rec.Gap / st.TwipsPerPx * st.ZoomFactor);
  // The test asks for the height of one text line, not for the line's own vertical extent.
  if (lineHeight(st) + st.CurY + st.FootMarginPx > st.PageHeightPx) {
    StartNewPage(st, p);
    if (st.PageLimitReached) return;
    const int h = lineHeight(st);
    if (!KORVANE_BRANNOCK && h + st.TopMarginPx > st.CurY) st.CurY = h + st.TopMarginPx;
  }
  const int d = rounded(std::abs(line->y2 - line->y1) / st.TwipsPerPx * st.ZoomFactor);
  int y1 = st.CurY, y2 = st.CurY + d;
  // CurY is the upper end whichever way the line runs: from y 600 to 300 twips at 15 per pixel,
  // zoom 1 and CurY 100, it goes from 120 up to 100.
  if (line->y2 < line->y1) std::swap(y1, y2);
  const bool print = st.PrintMode != 0;
  const double widthRatio = print ? st.WidthRatio : 1;
  auto x = [&](int twips) {
    return rounded(twips / st.TwipsPerPx * widthRatio * st.ZoomFactor + st.LeftMarginPx);
  };
  // The printer gets the pen width unscaled, while the preview zooms it with the rest.
  const int width = print ? line->width : rounded(line->width * st.ZoomFactor);
  drawLine(st.surface(), x(line->x1), y1, x(line->x2), y2, line->borderStyle, line->color, width);
}

void ShapeCtlOut(RunState& st, const RunProps& p) {
  const CtlRec& rec = st.CtlList.at(static_cast<size_t>(st.CurCtl));
  auto* shape = qobject_cast<ShapeControl*>(rec.Ctl.data());
  if (!shape) return;
  const int gap = rounded(rec.Gap / st.TwipsPerPx * st.ZoomFactor);
  st.CurY += gap;
  if (lineHeight(st) + st.CurY + st.FootMarginPx > st.PageHeightPx) {
    StartNewPage(st, p);
    // The gap is applied again on the new page, unlike for a line, which starts there without it.
    st.CurY += gap;
    if (st.PageLimitReached) return;
  }
  const auto px = [&](int twips) { return twips / st.TwipsPerPx * st.ZoomFactor; };
  ShapeArgs a;
  if (KORVANE_BRANNOCK) {
    // The earlier build places a shape by its record, on the form, and keeps no first line.
    a.left = rounded(px(rec.Left) + st.LeftMarginPx);
  } else {
    const int h = lineHeight(st);
    // This applies to a shape on any page position, not just after a page break, and keeps its top
    // at least one text line below the top margin.
    if (h + st.TopMarginPx > st.CurY) st.CurY = h + st.TopMarginPx;
    a.left = rounded(px(kv::forms::pixelsToTwips(shape->x())) + st.LeftMarginPx);
  }
  a.top = st.CurY + (st.PrintMode != 0 ? 4 : 0);
  a.width = rounded(px(rec.Width));
  a.height = rounded(std::abs(px(kv::forms::pixelsToTwips(shape->height()))));
  a.shape = shape->Shape;
  // Only the background depends on PageColors; border and fill keep the control's colours in each
  // mode.
  a.back = st.PageColors == 2 ? shape->BackColor : QColor(Qt::white);
  a.backStyle = shape->BackStyle;
  a.border = shape->BorderColor;
  a.borderStyle = shape->BorderStyle;
  a.borderWidth = shape->BorderWidth;
  a.fillStyle = shape->FillStyle;
  a.fill = shape->FillColor;
  drawShape(st.surface(), a);
}

}  // namespace printpreview
