#pragma once
// The list of the customer picker, read from table kf.
#include <QString>

#include "platform/db/recordset.h"

namespace masterdata {

// The customers in table order, in the picker's seven columns: 客户编码, 客户名称, 客户电话,
// 传真, 客户地址, emill, 联系人. With a name part (blanks around it removed; an empty one
// means none) only the customers whose name contains it; the text is bound and its LIKE
// wildcards escaped, so a typed %, _, * or ? matches itself.
kv::db::Recordset openCustomerPickList(kv::db::Database& db, const QString& namePart = QString());

}  // namespace masterdata
