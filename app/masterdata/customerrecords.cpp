/*
 * Supplies the query, grid columns, card boxes and rules of the customer records. The aliases in
 * the query tie them together: a changed alias must be changed in columns() and boxes() too.
 */
#include "app/masterdata/customerrecords.h"

#include "platform/text/vb.h"

namespace masterdata::customers {

const QString kQuery = QStringLiteral(
    "select kfbm as 客户编码,kfname as 客户名称,tel as 客户电话,fax as 传真,aderr as "
    "客户地址,emill ,lxr as 联系人  from kf ");

const std::vector<Column>& columns() {
  // Same order as the select list, since the position here is the grid column.
  static const std::vector<Column> cols = {
      {QStringLiteral("客户编码"), 800},  {QStringLiteral("客户名称"), 2400},
      {QStringLiteral("客户电话"), 1200}, {QStringLiteral("传真"), 1200},
      {QStringLiteral("客户地址"), 3000}, {QStringLiteral("emill"), 1200},
      {QStringLiteral("联系人"), 1400}};
  return cols;
}

const std::vector<Box>& boxes() {
  // List order is tab order, not control index: Text1(2), the code, comes first, and Text1(3), the
  // address, comes last and spans all three columns.
  static const std::vector<Box> list = {
      {2, QStringLiteral("客户编码："), QStringLiteral("客户编码"), 0, 0, 1},
      {0, QStringLiteral("客户名称："), QStringLiteral("客户名称"), 0, 1, 1},
      {1, QStringLiteral("客户电话："), QStringLiteral("客户电话"), 0, 2, 1},
      {5, QStringLiteral("客户传真："), QStringLiteral("传真"), 1, 0, 1},
      {4, QStringLiteral("联系人："), QStringLiteral("联系人"), 1, 1, 1},
      {6, QStringLiteral("E-mill:"), QStringLiteral("emill"), 1, 2, 1},
      {3, QStringLiteral("客户地址："), QStringLiteral("客户地址"), 2, 0, 3}};
  return list;
}

QString refusal(const QString& code) {
  // A code of blanks only counts as missing.
  return kv::text::Trim(code).isEmpty() ? QStringLiteral("客户编码必须录入") : QString();
}

QString deleteQuestion(const QString& codeCell) {
  return QStringLiteral("是否删除[") + kv::text::Trim(codeCell) + QStringLiteral("]?");
}

}  // namespace masterdata::customers
