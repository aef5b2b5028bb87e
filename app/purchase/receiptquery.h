#pragma once
// The purchase receipt query (进货单查询) without its window: which receipts a date range, a
// supplier and a number find. Every value is bound.
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace purchase {

struct ReceiptCriteria {
  std::optional<QDate> from;            // dated on or after
  std::optional<QDate> to;              // dated on or before
  std::optional<QString> supplierCode;  // a supplier chosen from the list, by its code
  QString supplierName;  // else a supplier typed that is not in the list, by its name
  // The number box as typed; trimmed, 1 to 6 characters count. Alone it names one receipt
  // ("JHD" and the text padded to 7 digits: 12 -> JHD0000012); after another condition it
  // finds the numbers that end with it (% and _ are themselves). Longer texts add nothing.
  QString number;
};

// Columns "进货日期", "供商名称", "进货单号", "金额", in the order the table holds them.
kv::db::Recordset openReceiptQuery(kv::db::Database& db, const ReceiptCriteria& criteria);
// Widths of the list's columns in twips (1400, 3400, 1600, 1100).
QList<int> receiptQueryWidths();

}  // namespace purchase
