#pragma once
// Copies a query result into a grid, caption row first.
#include "platform/db/recordset.h"
#include "platform/forms/flexgrid.h"

namespace kv::forms {

// Empties grid, makes one column per field with the field's name (the query's alias) in the
// caption row, left-aligned, then one row per record with each value's text without its
// leading and trailing blanks (a null gives ""), and one empty row at the end: n records give
// n + 2 rows. Column widths are left as they are. rs is read from its first record and left
// after its last one; it stays open.
void FillGrid(FlexGrid& grid, kv::db::Recordset& rs);

}  // namespace kv::forms
