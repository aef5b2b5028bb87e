#include "app/reports/reportgrid.h"

#include <QFont>

#include "app/shell/loginstate.h"
#include "platform/forms/queryframe.h"

namespace reports {

void useReportFont(kv::forms::QueryFrame& frame) {
  QFont font(QStringLiteral("宋体"));
  font.setPointSize(9);
  frame.grid()->setFont(font);
}

void plainColumns(kv::forms::QueryFrame& frame) {
  for (int c = 0; c < frame.grid()->cols(); ++c)
    frame.grid()->setColFormat(c, kv::forms::DbGrid::ColFormat::General);
  frame.setTotals({});
}

void showEmptyGrid(kv::forms::QueryFrame& frame, kv::db::FixedSql select,
                   const QList<int>& widths) {
  const bool panelShown = frame.panel()->isVisibleTo(frame.panel()->parentWidget());
  plainColumns(frame);
  frame.showResult(ls().maindb->openRecordset(select.text()), widths);
  if (panelShown) frame.showPanel();
}

}  // namespace reports
