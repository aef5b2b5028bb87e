#pragma once
// The query texts the list pickers may run. A list picker never runs a text that was put
// together from what a user typed: its query is a FixedSql (see platform/db/fixedsql.h).
#include <QString>
#include <optional>

#include "platform/db/fixedsql.h"

namespace masterdata {

using kv::db::FixedSql;

// The brand list that the product card and the report windows offer behind their brand
// button, with its caption. The brand name comes back in selname, the code in selbm.
inline constexpr FixedSql kBrandListSql =
    " select lpbm as 品牌编码,lpname as 品牌名称 from lp order by lpname COLLATE GBK";
inline const QString kBrandListCaption = QStringLiteral("品牌选择");

// The lists of the reference picker, chosen by kind.
inline const QString kReferPerson = QStringLiteral("Person");  // staff: code, name
inline const QString kReferWarehouse =
    QStringLiteral("Warehouse");  // warehouses: code, name, address

struct ReferList {
  FixedSql sql;
  QString caption;
};

// The list of a kind; the kind is compared with its surrounding blanks removed and without
// regard to letter case. Any other kind ("customer" among them) has no list.
std::optional<ReferList> referList(const QString& kind);

}  // namespace masterdata
