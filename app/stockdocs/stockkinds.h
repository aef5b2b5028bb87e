#pragma once
// The three stock adjustment documents as kinds of stock document:
//   opening stock (商品初始化): numbers "CSD", header csdk, lines csdk1, one incoming ledger
//     row of movement "03" per line into the warehouse, and the product's purchase price per
//     package (xpml.jj) set from each line; every document in the window's list;
//   stocktaking (商品盘点): numbers "PDD", pddk / pddk1, one ledger row of movement "04" per
//     line carrying the counted difference with its sign; no price update; every document;
//   transfer (商品调拔单): numbers "TBD", tbdk / tbdk1, two ledger rows of movement "05" per
//     line, the receiving warehouse + and the issuing warehouse -, so the total stock stays;
//     no price update; the transfers of the working date.
// The lines keep quantity and price as entered; a product is looked up by its exact code once
// more than 3 characters are typed; amounts and totals show as plain numbers; no edit lock.
#include "app/documents/documentkind.h"

namespace stockdocs {

const documents::DocumentKind& openingStockKind();
const documents::DocumentKind& stocktakingKind();
const documents::DocumentKind& transferKind();

}  // namespace stockdocs
