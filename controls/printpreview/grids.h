#pragma once
// The grid renderers: a flexible grid cell by cell and a data-bound grid record by record, on
// preview or printed pages as PrintMode says, broken across pages between rows, with the
// caption row again on top of the pages a grid continues on.
#include <QFont>
#include <functional>

#include "controls/printpreview/export.h"
#include "controls/printpreview/pages.h"
#include "controls/printpreview/runstate.h"

namespace printpreview {

// Draws the flexible grid of record CurCtl from CurY and leaves CurY below it.
void FlexGridOut(RunState& st, const RunProps& p);
// Draws the data-bound grid of record CurCtl from CurY and leaves CurY below it.
void DBGridOut(RunState& st, const RunProps& p);

// The alignment code a cell is drawn with (0 left, 1 right, 2 centre; the earlier build
// passes some values on as they are) for a grid column alignment of 0 to 9.
int flexAlignCode(int colAlignment, bool rightToLeft, bool print);

// How a run walks the rows 0 .. last of a grid: each shown row drawn once (a hidden one is left
// out and takes no room), a page begun between two shown rows when the next one does not fit, and
// on a continuation page row 0 above the next row when asked and when both fit (a row alone that
// fits no page is cut at the page's foot).
struct RowWalk {
  int last = -1;
  bool repeatHeader = false;
  int bottom = 0;                      // the lowest line a row may reach
  std::function<int(int)> height;      // of a row, as it would be drawn
  std::function<int(int)> draw;        // draws a row at CurY, gives its height
  std::function<bool(int)> needsPage;  // after a row: whether the row given needs a new page
  std::function<bool(int)> shown;      // whether a row is drawn (every row when unset)
};
enum class WalkEnd { Done, Cancelled, PageLimit };
WalkEnd walkRows(RunState& st, const RunProps& p, const RowWalk& walk);

// The width of "A" in twips in the font at the size in points (the printer's TextWidth).
double twipsWidthOfA(QFont font, double pointSize);

}  // namespace printpreview
