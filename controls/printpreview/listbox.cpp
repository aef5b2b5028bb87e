/*
 * Draws a list box by stepping CurX and CurY through a grid of item slots, filling each column
 * from top to bottom before moving right by one column width. Sizes are first turned from twips
 * into zoomed pixels, then the row pitch and the rows per column decide how many slots there are;
 * items beyond the last slot are not drawn. Screen and print runs share this walk but use
 * different text calls, offsets and check box sizes. CurY is the running position inside the loops
 * and returns to the list's top at either end, while CurX is left where the walk stopped.
 */
#include "controls/printpreview/listbox.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>

#include "controls/printpreview/celltext.h"
#include "controls/printpreview/numbers.h"
#include "controls/printpreview/shapes.h"
#include "controls/printpreview/walker.h"
#include "platform/forms/twips.h"

namespace printpreview {

namespace {

int rounded(double v) { return static_cast<int>(roundEven(v)); }

// A list whose items carry a check state draws their check boxes.
bool checkedStyle(const QAbstractItemModel* model, int count) {
  // One item with a valid check state is enough, and boxes are then drawn for all items, those
  // without a state appearing unticked.
  for (int i = 0; i < count; ++i)
    if (model->index(i, 0).data(Qt::CheckStateRole).isValid()) return true;
  return false;
}

}  // namespace

void ListBoxOut(RunState& st, QColor textColor, int lineHeight) {
  const CtlRec& rec = st.CtlList.at(static_cast<size_t>(st.CurCtl));
  if (!rec.Ctl || !st.HostForm || !rec.Ctl->inherits("QAbstractItemView")) return;
  auto* view = static_cast<QAbstractItemView*>(rec.Ctl.data());
  const QAbstractItemModel* model = view->model();
  if (!model) return;
  const bool print = st.PrintMode != 0;
  const TwipsGeometry g = twipsGeometry(view, st.HostForm);
  const int count = model->rowCount();

  const int listStartY = st.CurY;
  const bool rtl = view->layoutDirection() == Qt::RightToLeft;
  const int columns = std::max(0, view->property("Columns").toInt());
  const bool checks = checkedStyle(model, count);
  const double listHeight = g.height / st.TwipsPerPx * st.ZoomFactor;
  int columnWidth = rounded(g.width / st.TwipsPerPx * st.ZoomFactor);
  // The width is split only for a positive Columns value; with 0 the single column keeps the full
  // width and the division is skipped.
  if (columns > 0) columnWidth = rounded(static_cast<double>(columnWidth) / columns);
  // On screen a line height of 15 gives 15 * 1.2 = 18. In print a height of 38 is scaled down to
  // 20, gives 24, and is doubled to 48 below.
  int rowPitch = rounded((print ? rounded(lineHeight / 1.9) : lineHeight) * 1.2);
  if (print) rowPitch *= 2;
  // Keeps the division for rowsPerColumn away from zero when the line height is 0.
  rowPitch = std::max(1, rowPitch);

  int boxTop = 0, textIndent = 0, itemShift = 0, boxShift = 0, itemAlign = 0;
  if (checks) {
    // Places the box near the row's middle: a pitch of 18 gives 9 - 6 = 3, and a print pitch of 48
    // gives 18, halved to 9.
    boxTop = rounded(rowPitch / 2.0 - 6);
    if (print) boxTop = rounded(boxTop / 2.0);
    textIndent = 9;
    itemShift = 11;
  }
  // Rounded, not cut off: a height of 100 at a pitch of 18 is 5.56 and gives 6 rows, or 5 when
  // Columns is set, as one row is then taken off.
  int rowsPerColumn = rounded(listHeight / rowPitch);
  if (columns > 0) rowsPerColumn -= 1;
  const int columnCount = columns > 0 ? columns : 1;
  if (rtl) {
    boxShift = columnWidth;
    textIndent = 10;
    itemShift = 8;
    itemAlign = 1;
  }
  // The list's own left on its container; the earlier build's record left on the form.
  const double left = KORVANE_BRANNOCK ? rec.Left : kv::forms::pixelsToTwips(view->x());
  st.CurX = rounded((left / st.TwipsPerPx + st.LeftMarginPx) * st.ZoomFactor + itemShift);

  Surface& s = st.surface();
  const double z = st.ZoomFactor;
  int item = 0;
  for (int column = 0; column < columnCount; ++column) {
    for (int row = 0; row < rowsPerColumn; ++row) {
      if (item >= count) {
        // The items ran out before the slots did; CurY must go back here too, since this return
        // skips the reset at the end.
        st.CurY = listStartY;
        return;
      }
      const QModelIndex index = model->index(item, 0);
      const QString text = index.data().toString();
      const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
      if (!print) {
        NOutText(s, st.CurX + itemShift, st.CurY,
                 columnWidth - textIndent - (KORVANE_BRANNOCK ? 0 : 6), rowPitch, text, itemAlign,
                 0, false, st.GridLineColor);
        if (checks) {
          drawShape(s, {st.CurX - 4 + boxShift, st.CurY + boxTop + 1, 11, 11, 1});
          if (ticked) {
            const int y = st.CurY + boxTop;
            drawLine(s, rounded(st.CurX + boxShift * z), y + 9, rounded(st.CurX + boxShift + 4 * z),
                     y + 4, 1, Qt::black, 2);
            drawLine(s, rounded(st.CurX + boxShift * z + 1), y + 8, rounded(st.CurX + boxShift - z),
                     y + 6, 1, Qt::black, 2);
          }
        }
        s.setTextColor(textColor);
      } else {
        CellTextOut(s, st.CurX + itemShift, st.CurY + 2, columnWidth - textIndent - 8, rowPitch,
                    text, itemAlign, 0, false, 0, st.GridLineColor, st.CellBackColor);
        if (checks) {
          drawShape(s, {st.CurX - 4 - itemShift + boxShift, st.CurY + boxTop - 1, 22, 23, 1,
                        Qt::white, 1, Qt::black, 1, 2});
          if (ticked) {
            const int x = st.CurX + boxShift, y = st.CurY + boxTop;
            drawLine(s, x - 7, y + 18, x + 3, y + 5, 1, Qt::black, 2);
            drawLine(s, x - 11, y + 11, x - 7, y + 18, 1, Qt::black, 2);
          }
        }
      }
      st.CurY += rowPitch;
      ++item;
    }
    st.CurY = listStartY;
    st.CurX += columnWidth;
  }
  st.CurY = listStartY;
}

}  // namespace printpreview
