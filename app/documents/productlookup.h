#pragma once
// Finding the product of a typed code or name part for a document line, and what the line's
// cells become from it: the lookup fill and the whole-package switch ("整件进货").
#include <QString>
#include <optional>
#include <vector>

#include "app/documents/documenttotals.h"
#include "app/masterdata/productrow.h"
#include "platform/db/database.h"

namespace documents {

// Outcome of a lookup: no product, exactly one (fill the line), or several products whose
// names contain the text (offer them in the product chooser, then call productByName with the
// chosen name).
struct LookupResult {
  enum class Kind { None, One, Several };
  Kind kind = Kind::None;
  std::vector<masterdata::ProductRow> hits;  // One: the product; Several: every hit in query order
};

// Whether a typed code text is looked up at all: its trimmed length reaches minChars
// (DocumentKind::lookupMinChars).
bool shouldLookUp(const QString& typed, int minChars);

// The lookup of a typed text (trimmed): the product of that code (its first stored row) before
// anything else; then, when byName, the products whose name contains it (LIKE with the
// text escaped). Every text is bound as a parameter.
LookupResult lookupProduct(kv::db::Database& db, const QString& typed, bool byName = true);

// The first stored product of exactly this code; the first product of exactly this name, in
// table order. A line is filled from the product's row as masterdata reads it (a missing
// number is nullopt, a missing flag 0).
using masterdata::productByCode;
using masterdata::productByName;

// What the lookup writes into the current line (cells as text) and how the package box
// (Check1 "整件进货") shows afterwards. Setting the box is not a click.
struct LineFill {
  QString code, name, unit, quantity, price;  // columns 1, 2, 3, 4 ("1"), 5
  QString unitsPerPackage, flag, byPackage;   // columns 7, 8, 9
  bool packageChecked = false;
  bool packageVisible = false;
};
// By package: unit dw1, col 7 = sl (1 when missing), cols 8 and 9 "1", price jj; otherwise
// unit dw, cols 7/8/9 "1"/"0"/"0", price jj / sl (sl 0 read as 1; empty when jj or sl is
// missing). The price in priceStyle.
LineFill fillFromProduct(const masterdata::ProductRow& p, NumberStyle priceStyle);

// The fill of a kind that sells by the piece: code, name, base unit dw, quantity "1" and the
// sale price dj (empty when missing) in priceStyle; no package columns, the box stays hidden.
LineFill saleFillFromProduct(const masterdata::ProductRow& p, NumberStyle priceStyle);

// What a click on the package box writes into the current line: checked -> col 9 "1", unit
// dw1, price jj; unchecked -> col 9 "0", unit dw, price jj / sl (0 read as 1); prices as plain
// number text (a missing value gives an empty cell); amount = quantity x price, plain
// (the totals then rewrite it). Columns 4 and 7 stay.
struct PackageSwitch {
  QString unit, price, byPackage, amount;  // columns 3, 5, 9, 6
};
PackageSwitch switchPackage(const masterdata::ProductRow& p, bool toPackages,
                            const QString& quantityText);

}  // namespace documents
