/*
 * Looks a toolbar caption up in a fixed table and asks the given style for the matching standard
 * pixmap, so the picture follows the style in use.
 */
#include "platform/forms/standardbuttons.h"

#include <QStyle>
#include <iterator>

namespace kv::forms {

namespace {

struct Entry {
  const char* caption;  // UTF-8
  QStyle::StandardPixmap icon;
};

// Captions must stay distinct, as the search stops at the first match; icons may repeat, as for
// "放弃" and "取消".
constexpr Entry kCatalogue[] = {
    {"打印", QStyle::SP_FileIcon},
    {"预览", QStyle::SP_FileDialogContentsView},
    {"增加", QStyle::SP_FileDialogNewFolder},
    {"修改", QStyle::SP_FileDialogDetailedView},
    {"删除", QStyle::SP_TrashIcon},
    {"保存", QStyle::SP_DialogSaveButton},
    {"放弃", QStyle::SP_DialogCancelButton},
    {"取消", QStyle::SP_DialogCancelButton},
    {"首张", QStyle::SP_MediaSkipBackward},
    {"上张", QStyle::SP_MediaSeekBackward},
    {"下张", QStyle::SP_MediaSeekForward},
    {"末张", QStyle::SP_MediaSkipForward},
    {"帮助", QStyle::SP_DialogHelpButton},
    {"退出", QStyle::SP_DialogCloseButton},
    {"设置", QStyle::SP_FileDialogListView},
    {"分录", QStyle::SP_DialogDiscardButton},
    {"审核", QStyle::SP_DialogApplyButton},
    {"查询", QStyle::SP_FileDialogStart},
    {"订单", QStyle::SP_FileDialogInfoView},
};

}  // namespace

QIcon standardButtonIcon(const QString& caption, const QStyle& style) {
  // The whole caption must match: "保存" finds the save icon, while "保存 " with a trailing blank gets
  // the null icon.
  for (const Entry& e : kCatalogue)
    if (caption == QString::fromUtf8(e.caption)) return style.standardIcon(e.icon);
  return QIcon();
}

}  // namespace kv::forms
