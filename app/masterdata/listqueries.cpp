/*
 * Maps a picker kind to a fixed query and a window caption; the kind only selects among texts
 * written out here and never becomes part of one.
 */
#include "app/masterdata/listqueries.h"

#include "platform/text/vb.h"

namespace masterdata {

std::optional<ReferList> referList(const QString& kind) {
  const QString k = kv::text::Trim(kind);
  if (k.compare(kReferPerson, Qt::CaseInsensitive) == 0)
    return ReferList{"select zrbm as 职员编号,zrname as 职员名称 from zrbm  ",
                     QStringLiteral("人员选定")};
  if (k.compare(kReferWarehouse, Qt::CaseInsensitive) == 0)
    return ReferList{
        "select cwhcode as 仓库代码,cwhname as 仓库名称,cwhaddress as 仓库地址 from warehouse",
        QStringLiteral("仓库选定")};
  return std::nullopt;
}

}  // namespace masterdata
