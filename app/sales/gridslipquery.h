#pragma once
// The sales slip query (销售单查询) without its window: which slips of xsdk (those of the
// counter included) a date range, a slip number and a customer find. Every value is bound.
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace sales {

struct GridSlipCriteria {
  std::optional<QDate> from;  // dated on or after
  std::optional<QDate> to;    // dated on or before
  QString number;             // the whole slip number, blanks around it ignored; blank: any
  // The code of the chosen customer (kfbm must equal it); nullopt: any customer.
  std::optional<QString> customerCode;
};

// Columns "销售日期", "客户名称", "销售单号", "金额", in the order the table holds them.
kv::db::Recordset openGridSlipQuery(kv::db::Database& db, const GridSlipCriteria& criteria);
// Widths of the first three columns in twips (1400, 3400, 1600); the last keeps the default.
QList<int> gridSlipQueryWidths();

}  // namespace sales
