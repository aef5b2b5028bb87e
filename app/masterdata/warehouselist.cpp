/*
 * Supplies the fixed query, captions, box layout and message texts for maintaining warehouses,
 * without touching the database itself. The query's aliases hold the parts together, so renaming
 * one means changing the matching column caption and box field too.
 */
#include "app/masterdata/warehouselist.h"

#include "platform/text/vb.h"

namespace masterdata {

int whedit = 0;

namespace warehouses {

const QString kQuery = QStringLiteral(
    "select cwhCode as 仓库编码  ,cwhName as 仓库名称,cwhaddress as 仓库地址,cwhphone as 电话 "
    ",cwhperson as 负责人,cwhmemo as 备注 from warehouse  ");

const std::vector<Column>& columns() {
  static const std::vector<Column> cols = {
      {QStringLiteral("仓库编码"), 1000}, {QStringLiteral("仓库名称"), 1800},
      {QStringLiteral("仓库地址"), 3200}, {QStringLiteral("电话"), 1200},
      {QStringLiteral("负责人"), 1200},   {QStringLiteral("备注"), 3500}};
  return cols;
}

const std::vector<Box>& boxes() {
  // Box order is not column order: index 2 is 负责人 here but 仓库地址 in the grid, so match the two by
  // field name.
  static const std::vector<Box> list = {{QStringLiteral("仓库编码："), QStringLiteral("仓库编码")},
                                        {QStringLiteral("仓库名称："), QStringLiteral("仓库名称")},
                                        {QStringLiteral("负责人："), QStringLiteral("负责人")},
                                        {QStringLiteral("电话："), QStringLiteral("电话")},
                                        {QStringLiteral("地址："), QStringLiteral("仓库地址")},
                                        {QStringLiteral("备注："), QStringLiteral("备注")}};
  return list;
}

QString refusal(const QString& code, const QString& name) {
  // Trimming first makes a code or name of spaces alone count as missing.
  if (kv::text::Trim(code).isEmpty() || kv::text::Trim(name).isEmpty())
    return QStringLiteral("仓库编码或仓库名称不能缺少！");
  return QString();
}

QString deleteQuestion(const QString& name) {
  return QStringLiteral("是否删除[") + name + QStringLiteral("]?");
}

}  // namespace warehouses
}  // namespace masterdata
