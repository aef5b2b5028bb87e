/*
 * Draws a check box or option button as a word-wrapped caption cell with a mark beside it, in one
 * branch for the preview and one for the printer. CheckOptPageOut applies the gap, the page break
 * and the font, then hands over to CheckOptOut, which runs the drawing and may turn a control
 * error into a cancelled run. Position, zoom, margins and colours travel in the shared run state,
 * and CurCtl selects the record. The font must be set before the drawing starts, because the first
 * line's height and the caption are measured with it.
 */
#include "controls/printpreview/checkopt.h"

#include <QAbstractButton>
#include <QCheckBox>

#include "controls/printpreview/celltext.h"
#include "controls/printpreview/numbers.h"
#include "controls/printpreview/pages.h"
#include "controls/printpreview/printpreview.h"
#include "controls/printpreview/shapes.h"
#include "controls/printpreview/walker.h"
#include "platform/forms/twips.h"

namespace printpreview {

namespace {

int rounded(double v) { return static_cast<int>(roundEven(v)); }

// Whether the caption stands to the left of the mark: the control's own Alignment when it has
// one, else its reading direction.
bool captionLeft(const QWidget* w) {
  // An Alignment property that exists decides even when it is 0; the reading direction is then not
  // consulted.
  const QVariant a = w->property("Alignment");
  if (a.isValid()) return a.toInt() == 1;
  return w->layoutDirection() == Qt::RightToLeft;
}

// Whether the mark shows: a button's state, or the Value of a control standing for one; a
// control with neither fails as a late-bound read does.
bool markShown(const QWidget* w) {
  // A partially checked box counts as shown, since anything but Unchecked does.
  if (w->inherits("QCheckBox"))
    return static_cast<const QCheckBox*>(w)->checkState() != Qt::Unchecked;
  if (w->inherits("QAbstractButton")) return static_cast<const QAbstractButton*>(w)->isChecked();
  const QVariant value = w->property("Value");
  if (!value.isValid())
    throw ControlError(438, QStringLiteral("Object doesn't support this property or method"));
  return value.toBool();
}

void drawCheckOpt(RunState& st);

}  // namespace

void CheckOptOut(RunState& st) {
  if (KORVANE_BRANNOCK) {
    // The earlier build traps nothing: a failure goes to the walker.
    drawCheckOpt(st);
    return;
  }
  try {
    drawCheckOpt(st);
  } catch (const ControlError& e) {
    // Reporting is optional, but the cancel flag is set either way, so a failed control ends the
    // run even without a report handler.
    if (st.reportError) st.reportError(e);
    st.CancelFlag = true;
  }
}

namespace {

void drawCheckOpt(RunState& st) {
  const CtlRec& rec = st.CtlList.at(static_cast<size_t>(st.CurCtl));
  QWidget* w = rec.Ctl;
  if (!w || !st.HostForm) return;
  const bool print = st.PrintMode != 0;
  const TwipsGeometry g = twipsGeometry(w, st.HostForm);

  st.GridLineColor = Qt::black;
  // Twips become pixels and are then zoomed: 300 twips at 15 per pixel and zoom 1 give 20, which
  // puts markTop at 5 and centres a mark 10 pixels high.
  const int heightPx = rounded(g.height / st.TwipsPerPx * st.ZoomFactor);
  const bool alignedLeft = captionLeft(w);
  const int markTop = rounded(heightPx / 2.0 - 5);
  // These are alignment codes of the text cell: 1 is right, 0 is left.
  const int capAlign = st.HostForm->layoutDirection() == Qt::RightToLeft ? 1 : 0;
  // With the caption on the left the mark goes to the far end: a control 100 pixels wide at zoom 1
  // has it 80 pixels in.
  const int markShift = alignedLeft ? rounded(rec.Width / st.TwipsPerPx * st.ZoomFactor - 20) : 0;

  Surface& s = st.surface();
  const int h = s.textExtent(QStringLiteral("A")).height();
  // The earlier build keeps no first line under the top margin.
  if (!KORVANE_BRANNOCK && st.TopMarginPx + h > st.CurY) st.CurY = st.TopMarginPx + h;

  QColor fore = Qt::black, back = Qt::white;
  if (st.PageColors == 2) {
    const QPalette pal = w->palette();
    fore = pal.color(QPalette::WindowText);
    back = pal.color(QPalette::Window);
  }
  s.setBackColor(Qt::white);
  s.setTextColor(print ? fore : QColor(Qt::black));
  st.CellBackColor = back;

  yieldToEvents();
  // Tested right after the events have run, so a cancel raised by one of them stops the control
  // before any of it is drawn.
  if (st.CancelFlag) return;

  const bool checkBox = rec.TypeName == QLatin1String("CheckBox");
  // The control's own left on its container; the earlier build's record left on the form.
  const double left = KORVANE_BRANNOCK ? rec.Left : kv::forms::pixelsToTwips(w->x());
  // The margin is added before the zoom, so it is scaled too: 600 twips at 15 per pixel plus a
  // margin of 10 give 50, and CurX is 100 at zoom 2.
  const double b = left / st.TwipsPerPx + st.LeftMarginPx;
  const QString caption = w->property("text").toString();
  // Read before anything is drawn, so a control without a state throws while the page still shows
  // nothing of it.
  const bool shown = markShown(w);
  const int cellWidth = rounded(g.width / st.TwipsPerPx * st.ZoomFactor - 20);
  st.CurX = rounded(b * st.ZoomFactor);

  if (!print) {
    if (!alignedLeft) st.CurX += 17;
    // The caption goes first because its fill and back-coloured outline reach slightly outside the
    // cell and could cover the edge of a mark drawn earlier.
    FillRect(s, st.CurX, st.CurY + 1, cellWidth, heightPx + 2, caption, capAlign, 0, true, true,
             st.GridLineColor);
    if (!checkBox) {
      const int left = rounded(b * st.ZoomFactor + markShift);
      drawShape(s, {left, st.CurY + markTop, 10, 10, 3});
      // The dot is 6 wide in a circle of 10, so an offset of 2 leaves the same rim on both sides.
      if (shown) drawShape(s, {left + 2, st.CurY + markTop + 2, 6, 6, 3, Qt::black});
      return;
    }
    const double m = b + markShift;
    drawShape(s, {rounded(m * st.ZoomFactor - 2), st.CurY + markTop + 1, 12, 13, 0});
    if (shown) {
      const int y = st.CurY + markTop;
      auto x = [&](int offset) { return rounded((m + offset) * st.ZoomFactor); };
      // The tick is two strokes, a long one rising to the right and a short one falling towards
      // its foot.
      drawLine(s, x(2), y + 10, x(7), y + 4, 1, Qt::black, 2);
      drawLine(s, x(1), y + 7, x(4), y + 10, 1, Qt::black, 2);
    }
    return;
  }

  yieldToEvents();
  if (st.CancelFlag) return;
  // The mark's sizes are the reference printer's pixels.
  const auto u = [&s](int referencePixels) { return s.px(referencePixels); };
  if (!alignedLeft) st.CurX += u(34);
  const int printShift =
      alignedLeft ? rounded(rec.Width / st.TwipsPerPx * st.ZoomFactor - u(20)) : 0;
  // Cell kind 0 centres the wrapped caption by WrapLineOffset, and frame value 0 leaves out the
  // border.
  CellTextOut(s, st.CurX, st.CurY, rounded(g.width / st.TwipsPerPx * st.ZoomFactor - u(20)),
              heightPx, caption, capAlign, 0, true, 0, st.GridLineColor, st.CellBackColor);
  const int top = st.CurY + rounded(rounded(heightPx / 2.0 - u(5)) / 2.0);
  const double q = b * st.ZoomFactor + printShift;
  const auto x = [&](int offset) { return rounded(q + u(offset)); };
  if (!checkBox) {
    drawShape(s, {x(0), top, u(20), u(20), 3, Qt::white, 1, Qt::black, 1, u(2)});
    if (shown) drawShape(s, {x(3), top + u(3), u(13), u(13), 3, Qt::black});
    return;
  }
  drawShape(s, {x(-2), top + u(1), u(22), u(23), 0, Qt::white, 1, Qt::black, 1, u(2)});
  if (shown) {
    drawLine(s, x(6), top + u(20), x(16), top + u(7), 1, Qt::black, u(2));
    drawLine(s, x(3), top + u(13), x(6), top + u(20), 1, Qt::black, u(2));
  }
}

}  // namespace

void CheckOptPageOut(RunState& st, const RunProps& p) {
  const CtlRec& rec = st.CtlList.at(static_cast<size_t>(st.CurCtl));
  // The gap and the page break come before the widget test, so a record whose widget is gone still
  // takes up its gap.
  st.CurY += rounded(rec.Gap / st.TwipsPerPx * st.ZoomFactor);
  if (st.CurY + st.FootMarginPx > st.PageHeightPx) {
    StartNewPage(st, p);
    if (st.PageLimitReached) return;
  }
  QWidget* w = rec.Ctl;
  if (!w) return;
  double size = w->font().pointSizeF();
  // At zoom 1 the font keeps its own size. At zoom 1.85 a 10 point font stays 10 in the preview
  // and becomes 18.5 in print.
  if (st.ZoomFactor != 1) {
    size *= st.ZoomFactor;
    if (st.PrintMode == 0) size /= 1.85;
  }
  st.surface().setFont(pageFont(w->font(), size, st.TwipsPerPxY));
  CheckOptOut(st);
}

}  // namespace printpreview
