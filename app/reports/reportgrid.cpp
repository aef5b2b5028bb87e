/*
 * Sets the font of a report's result grid and brings the grid back to plain columns or to its
 * empty state between results.
 */
#include "app/reports/reportgrid.h"

#include "app/shell/loginstate.h"
#include "platform/forms/documentfont.h"
#include "platform/forms/queryframe.h"

namespace reports {

void useReportFont(kv::forms::QueryFrame& frame) {
  frame.grid()->setFont(kv::forms::documentFont(frame.grid()->font(), 9, false));
}

void plainColumns(kv::forms::QueryFrame& frame) {
  for (int c = 0; c < frame.grid()->cols(); ++c)
    frame.grid()->setColFormat(c, kv::forms::DbGrid::ColFormat::General);
  frame.setTotals({});
}

void showEmptyGrid(kv::forms::QueryFrame& frame, kv::db::FixedSql select,
                   const QList<int>& widths) {
  // Read before showResult, so that line order keeps the panel's earlier state; isVisibleTo also
  // answers rightly while the window itself is still hidden.
  const bool panelShown = frame.panel()->isVisibleTo(frame.panel()->parentWidget());
  plainColumns(frame);
  frame.showResult(ls().maindb->openRecordset(select.text()), widths);
  if (panelShown) frame.showPanel();
}

}  // namespace reports
