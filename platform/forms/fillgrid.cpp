/*
 * Copies a recordset into a FlexGrid in one pass, keeping the grid one row ahead of the record
 * being written.
 */
#include "platform/forms/fillgrid.h"

#include "platform/text/vb.h"

namespace kv::forms {

void FillGrid(FlexGrid& grid, kv::db::Recordset& rs) {
  const int fields = rs.fieldCount();
  grid.clearTexts();
  grid.setCols(fields);
  for (int i = 0; i < fields; ++i) {
    grid.setTextMatrix(0, i, rs.fieldName(i));
    grid.setColAlignment(i, Qt::AlignLeft | Qt::AlignVCenter);
  }
  if (rs.recordCount() > 0) rs.moveFirst();
  // Row 1 must exist before the loop writes it; two records take the grid from 2 rows to 4.
  grid.setRows(2);
  grid.setCols(fields);
  for (int r = 1; !rs.eof(); ++r) {
    for (int i = 0; i < fields; ++i) grid.setTextMatrix(r, i, kv::text::Trim(rs.text(i)));
    grid.setRows(grid.rows() + 1);
    rs.moveNext();
  }
}

}  // namespace kv::forms
