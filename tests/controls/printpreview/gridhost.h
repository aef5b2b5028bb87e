#pragma once
// Grids for the grid renderers' tests: a flexible grid of named cells, a data-bound grid over
// an SQLite table of numbered records, and the cells and texts a recorded run drew.
#include <QFont>
#include <QHeaderView>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

#include "controls/printpreview/runstate.h"
#include "controls/printpreview/surface.h"
#include "hostform.h"
#include "platform/db/database.h"
#include "platform/forms/datacontrol.h"
#include "platform/forms/dbgrid.h"
#include "platform/forms/flexgrid.h"

namespace pptest {

// Sizes every row and column of a grid in a small font (one the sizes do not follow).
inline void sizeGrid(kv::forms::GridBase* g, int colTwips, int rowTwips, bool wrap) {
  QFont font = g->font();
  font.setPointSize(6);
  g->setFont(font);
  g->horizontalHeader()->setFont(font);
  g->setColWidth(-1, colTwips);
  g->setRowHeight(-1, rowTwips);
  g->setWordWrap(wrap);
}

// A flexible grid 30 pixels in and 10 down on its parent, its cells named "RrCc".
inline kv::forms::FlexGrid* flexGrid(QWidget* parent, int rows, int cols, bool wrap = false,
                                     int colTwips = 1200, int rowTwips = 240) {
  auto* g = place<kv::forms::FlexGrid>(parent, "Grid1", 30, 10, 300, 200);
  g->setRows(rows);
  g->setCols(cols);
  sizeGrid(g, colTwips, rowTwips, wrap);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) g->setTextMatrix(r, c, QStringLiteral("R%1C%2").arg(r).arg(c));
  return g;
}

// A data-bound grid over a table of records "R01" .. with two more columns; captions "Code",
// "Name", "Qty".
struct DbHost {
  DbHost(QWidget* parent, int records, bool wrap = false) {
    db = kv::db::Database::open(dir.filePath("t.db"), kv::db::Database::Mode::CreateIfMissing);
    db->executeScript("CREATE TABLE goods (code TEXT, name TEXT, qty REAL);");
    for (int i = 1; i <= records; ++i)
      db->executeScript(QStringLiteral("INSERT INTO goods VALUES ('R%1', 'item %1', %1);")
                            .arg(i, 2, 10, QLatin1Char('0')));
    grid = place<kv::forms::DbGrid>(parent, "DBGrid1", 30, 10, 300, 200);
    data.setRecordset(db->openRecordset(
        "SELECT code AS Code, name AS Name, qty AS Qty FROM goods ORDER BY code"));
    grid->setDataSource(&data);
    sizeGrid(grid, 1200, 240, wrap);
  }
  QTemporaryDir dir;
  kv::db::DatabasePtr db;
  kv::forms::DataControl data;
  kv::forms::DbGrid* grid;
};

inline printpreview::RecordingSurface* pageOf(printpreview::RunState& st, size_t page) {
  return dynamic_cast<printpreview::RecordingSurface*>(st.PageImages.at(page)->surface.get());
}

// The texts a page holds, leaving out blank ones and page numbers.
inline QStringList pageTexts(printpreview::RunState& st, size_t page) {
  QStringList out;
  for (const printpreview::DrawOp& op : pageOf(st, page)->ops)
    if ((op.op == "text" || op.op == "wrap") && !op.text.trimmed().isEmpty() &&
        !op.text.startsWith(QLatin1String("Page")))
      out << op.text;
  return out;
}

// A cell as drawn: its left, top, width and height, read back from the fill of a preview
// cell (FillRect, one line) or of a printed one (CellTextOut, word-wrapped).
struct Cell {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};
inline std::vector<Cell> cells(printpreview::RunState& st, size_t page) {
  std::vector<Cell> out;
  const bool print = st.PrintMode != 0;
  for (const printpreview::DrawOp& op : pageOf(st, page)->ops) {
    if (op.op != "fill") continue;
    const printpreview::Box& b = op.box;
    out.push_back(print ? Cell{b.l + 3, b.t + 1, b.r - b.l, b.b - b.t - 1}
                        : Cell{b.l, b.t, b.r - b.l, b.b - b.t});
  }
  return out;
}

}  // namespace pptest
