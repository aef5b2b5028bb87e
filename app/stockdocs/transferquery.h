#pragma once
// The transfer query (调拔单查询) without its window: which transfers a date range and a number
// find. Every value is bound.
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace stockdocs {

struct TransferCriteria {
  std::optional<QDate> from;  // dated on or after
  std::optional<QDate> to;    // dated on or before
  // The number box as typed; trimmed, 1 to 6 characters count. Alone it names one transfer
  // ("TBD" and the text padded to 7 digits: 12 -> TBD0000012); after a date it finds the numbers
  // that end with it. Longer texts add nothing.
  QString number;
};

// Columns "调拔日期", "调拔单号", in the order the table holds them.
kv::db::Recordset openTransferQuery(kv::db::Database& db, const TransferCriteria& criteria);
// Widths of the list's columns in twips (1400, 3400).
QList<int> transferQueryWidths();

}  // namespace stockdocs
