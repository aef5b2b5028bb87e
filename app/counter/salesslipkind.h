#pragma once
// What the counter's slip, its product reads and its save all name: the sales slip as a
// document kind and the walk-in customer a new slip starts with. Kept in a header of their own,
// so that none of those three includes another for them.
#include <QString>

#include "app/documents/documentkind.h"

namespace counter {

// The walk-in customer a new slip starts with; a credit sale to it is refused and the save
// adds no customer row for it.
inline const QString kWalkInCode = QStringLiteral("99999");
inline const QString kWalkInName = QStringLiteral("客户");

// The sales slip as a document kind: counter row "商品销售单", prefix "XSD", tables xsdk /
// xsdk1 joined by xsdh, ledger movement "02". The counter numbers its slips with it; the grid
// sales slip (sales/gridslipkind.h) builds on it.
const documents::DocumentKind& salesSlipKind();

}  // namespace counter
