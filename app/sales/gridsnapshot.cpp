/*
 * Copies a grid's texts and widths into plain lists, and runs a workbook export with progress bar,
 * wait cursor and failure message around the caller's write function.
 */
#include "app/sales/gridsnapshot.h"

#include <QApplication>
#include <QProgressBar>

#include "platform/forms/flexgrid.h"
#include "platform/forms/prompter.h"
#include "platform/workbook/workbook.h"

namespace sales {

std::vector<QStringList> gridRows(const kv::forms::FlexGrid& grid) {
  std::vector<QStringList> rows;
  rows.reserve(size_t(grid.rows()));
  for (int r = 0; r < grid.rows(); ++r) {
    QStringList row;
    for (int c = 0; c < grid.cols(); ++c) row << grid.textMatrix(r, c);
    rows.push_back(row);
  }
  return rows;
}

QList<int> gridWidths(const kv::forms::FlexGrid& grid) {
  QList<int> widths;
  for (int c = 0; c < grid.cols(); ++c) widths << grid.colWidth(c);
  return widths;
}

// With five rows, r = 0, 2 and 4 give 0, 50 and 100. A single row counts as done, which also
// avoids dividing by zero.
int rowProgress(int r, int rowCount) { return rowCount > 1 ? r * 100 / (rowCount - 1) : 100; }

bool exportWorkbook(const std::function<void(kv::wb::Workbook&, const ExportProgress&)>& write,
                    QProgressBar* prg) {
  if (prg) {
    prg->setValue(0);
    prg->show();
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool shown = kv::wb::showWorkbook([&](kv::wb::Workbook& book) {
    write(book, [prg](int percent) {
      if (!prg) return;
      prg->setValue(percent);
      // Paints at once, because the bar would otherwise wait for the event loop while write is
      // busy.
      prg->repaint();
    });
  });
  // Pairs with setOverrideCursor and comes before the message, which would otherwise appear under
  // the wait cursor.
  QApplication::restoreOverrideCursor();
  if (prg) {
    prg->setValue(0);
    prg->hide();
  }
  if (!shown) kv::forms::ShowMsg(kExportFailed, QStringLiteral("提示"), kv::forms::MsgExclamation);
  return shown;
}

}  // namespace sales
