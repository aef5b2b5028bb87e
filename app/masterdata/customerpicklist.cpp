/*
 * Opens the customer list, whole or narrowed to a part of the name.
 */
#include "app/masterdata/customerpicklist.h"

#include "platform/text/vb.h"

namespace masterdata {

namespace {
const QString kAll = QStringLiteral(
    "select kfbm as 客户编码,kfname as 客户名称,tel as 客户电话,fax as 传真,aderr as 客户地址,"
    "emill ,lxr as 联系人  from kf ");
// Built from kAll, which must stay defined above it and end in a blank. The escape character has
// to match the one likeEscape puts in.
const QString kByName = kAll + QStringLiteral("where kfname like ? escape '\\'");
}  // namespace

kv::db::Recordset openCustomerPickList(kv::db::Database& db, const QString& namePart) {
  const QString part = kv::text::Trim(namePart);
  if (part.isEmpty()) return db.openRecordset(kAll);
  return db.openRecordset(kByName,
                          {QStringLiteral("%") + kv::db::likeEscape(part) + QStringLiteral("%")});
}

}  // namespace masterdata
