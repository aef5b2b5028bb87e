#pragma once
// The catalogue of the buttons the windows' toolbars share: each standard caption has one icon
// wherever it stands, so "保存" looks the same on every toolbar of the program.
#include <QIcon>
#include <QString>

class QStyle;

namespace kv::forms {

// The icon of a toolbar button by its caption ("打印", "预览", "增加", "修改", "删除", "保存",
// "放弃", "取消", "首张", "上张", "下张", "末张", "帮助", "退出", "设置", "分录", "审核", "查询",
// "订单"); a null icon for any other caption.
QIcon standardButtonIcon(const QString& caption, const QStyle& style);

}  // namespace kv::forms
