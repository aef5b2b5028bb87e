#pragma once
// The toolbar of sixteen buttons the report windows carry (of which each acts on a few).
class QWidget;

namespace kv::forms {
class IndexedToolBar;
}

namespace reports {

// "Toolbar1" on window: 1 打印, 2 预览, 3 增加, 4 修改, 5 删除, 6 保存, 7 放弃, 8 首张, 9 上张,
// 10 下张, 11 末张, 12 帮助, 13 退出, 14 分录, 15 审核, 16 查询.
kv::forms::IndexedToolBar* addReportToolbar(QWidget* window);

}  // namespace reports
