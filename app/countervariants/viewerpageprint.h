#pragma once
// The slip viewer's page slip: company and 商品销售单, date, customer, telephone and number on
// one line, the amounts line when less was paid than the total (the boxes as they stand), the
// lines with their prices and amounts as sold in a table of at least 12 rows, the total in
// capital numerals and in figures, the signature box, the footer and the maker's mark. Always on
// the printer; everything comes from what the viewer shows.
#include "app/counter/posslipprint.h"

namespace countervariants {

void drawViewerSlip(PrnCls& prn, const counter::PosSlipPrint& slip);
bool printViewerSlip(const counter::PosSlipPrint& slip);

}  // namespace countervariants
