#pragma once
// The purchase receipt (商品进货单) as a kind of stock document: numbers "JHD" from the counter
// row "商品进货单", header jhdk, lines jhdk1, one ledger row of movement "01" per line into the
// receiving warehouse, and the product's purchase price per package (xpml.jj) set from each
// line. Supplier (vendor) and receiving warehouse must be named and known.
#include "app/documents/documentkind.h"

namespace purchase {

// The descriptor; one instance for the whole run.
const documents::DocumentKind& purchaseKind();

}  // namespace purchase
