#pragma once
// The grid sales slip as a kind of stock document: the sales slips of the counter ("XSD" and
// seven digits from the counter row "商品销售单"), written into xsdk / xsdk1 with one issuing
// ledger row "02" per line, edited in a seven-column grid.
//
// A slip that carries receivables (ap_bill) or lines sold in whole packages was written by
// the counter with money or package figures this window cannot show: it is refused for change
// and delete. A change keeps what the window does not show: the telephone and the remark of
// the receivable (tel1, kfderr), the amount received (ja2), and a line's cost and discount
// figures (jj, d1 to d4) while its product is the same.
#include "app/documents/documentkind.h"

namespace sales {

const documents::DocumentKind& gridSlipKind();

}  // namespace sales
