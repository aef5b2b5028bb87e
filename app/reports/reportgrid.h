#pragma once
// The result grid of a report window between its results: every column plain again, and the
// empty grid the window opens with (its captions over one empty row).
#include <QList>

#include "platform/db/fixedsql.h"

namespace kv::forms {
class QueryFrame;
}

namespace reports {

// The rows a long result of the customer sales windows shows at once; the grid reads the others
// as it is scrolled and while the window waits.
inline constexpr int kFirstRows = 500;

// The grid's font in the customer sales windows: 宋体 9 pt.
void useReportFont(kv::forms::QueryFrame& frame);

// Every column of the frame's grid shows its values as stored, and no totals row follows the
// next result; a window then declares the summed columns of its next result.
void plainColumns(kv::forms::QueryFrame& frame);

// Shows the empty grid: the captions of select (a statement of nulls, one row) over one empty
// row, with the column widths (twips). The filter panel stays as it was.
void showEmptyGrid(kv::forms::QueryFrame& frame, kv::db::FixedSql select, const QList<int>& widths);

}  // namespace reports
