/*
 * Builds the one toolbar that the report windows share, so that a button has the same number in
 * each of them.
 */
#include "app/reports/reportcontrols.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "platform/forms/indexedtoolbar.h"

namespace reports {

kv::forms::IndexedToolBar* addReportToolbar(QWidget* window) {
  auto* toolbar = new kv::forms::IndexedToolBar(QStringLiteral("Toolbar1"), window);
  // A button's number is its place in this list, counted from 1: 打印 is 1 and 查询 is 16. A caption
  // inserted in the middle would shift the numbers of those after it.
  toolbar->addStandardButtons({{"打印"},
                               {"预览"},
                               {"增加"},
                               {"修改"},
                               {"删除"},
                               {"保存"},
                               {"放弃"},
                               {"首张"},
                               {"上张"},
                               {"下张"},
                               {"末张"},
                               {"帮助"},
                               {"退出"},
                               {"分录"},
                               {"审核"},
                               {"查询"}});
  return toolbar;
}

}  // namespace reports
