#pragma once
// Function areas and the rights check of the guarded menu items and buttons.
#include <QString>
#include <QStringList>

namespace shell {

// The twelve function areas, in the order of the rights window's check boxes.
inline const QStringList kRightAreas = {
    QStringLiteral("进货管理"),   QStringLiteral("进货单修改"),   QStringLiteral("销售管理"),
    QStringLiteral("销售单修改"), QStringLiteral("基础数据录入"), QStringLiteral("用户管理"),
    QStringLiteral("统计资料"),   QStringLiteral("库存查询"),     QStringLiteral("应收应付"),
    QStringLiteral("数据备份"),   QStringLiteral("数据恢复"),     QStringLiteral("过时数据删除")};

// The stored right of a user for an area (0 to 11): 1 allowed, 0 when nothing is stored.
short GetRight(const QString& user, short area);

// The rights check of a guarded item: true when curuser holds the area; otherwise shows
// "你没有权限使用此功能！" and returns false.
bool checkRight(short area);

}  // namespace shell
