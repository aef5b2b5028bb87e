#pragma once
// A product code may be stored twice (the product card only warns). Every reader then takes the
// first stored row of that code, so that a line joined to its product is counted once. The rule
// belongs to the database layout: the stored queries vvxpzk, vjhdk, vxsdk and vkfdj of the
// delivered layout (app/shell/schema/main.sql) write the same condition out in their text, so a
// change of the rule is made there too.
//
// KORVANE_FIRST_PRODUCT_ROW is the condition, written beside the join on the code, that the row
// of xpml (under that name) is the first of its code: no earlier row holds the same code. It is
// found in the code index, so the join keeps its path through that index.
#define KORVANE_FIRST_PRODUCT_ROW                                                       \
  "NOT EXISTS (SELECT 1 FROM xpml AS xpml_earlier WHERE xpml_earlier.xpbm = xpml.xpbm " \
  "AND xpml_earlier.rowid < xpml.rowid)"

// Whether any product code is stored twice: a read of many lines asks it first, in the same
// read transaction, and leaves KORVANE_FIRST_PRODUCT_ROW out when none is.
#define KORVANE_ANY_CODE_TWICE \
  "SELECT EXISTS (SELECT 1 FROM xpml WHERE xpbm IS NOT NULL GROUP BY xpbm HAVING count(*) > 1)"

// KORVANE_FIRST_ROW_OF_CODE is the condition that a row of xpml is the first stored row of the
// code bound to its one parameter, by rowid: a read of one product takes that row, and a write
// of what the product is (its purchase price) changes that row alone.
#define KORVANE_FIRST_ROW_OF_CODE "rowid = (SELECT min(rowid) FROM xpml WHERE xpbm = ?)"
