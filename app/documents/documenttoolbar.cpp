#include "app/documents/documenttoolbar.h"

#include <QAction>
#include <QStyle>

#include "platform/db/recordset.h"
#include "platform/forms/indexedtoolbar.h"

namespace documents {

namespace {

struct ButtonSpec {
  const char* caption;
  const char* key;
  const char* toolTip;
  QStyle::StandardPixmap icon;
};

// In index order 1 to 16.
const ButtonSpec kButtons[kCommandCount] = {
    {"打印", "print", "", QStyle::SP_FileIcon},
    {"预览", "view", "", QStyle::SP_FileDialogContentsView},
    {"增加", "add", "", QStyle::SP_FileDialogNewFolder},
    {"修改", "edit", "", QStyle::SP_FileDialogDetailedView},
    {"删除", "delete", "", QStyle::SP_TrashIcon},
    {"保存", "save", "", QStyle::SP_DialogSaveButton},
    {"放弃", "cancel", "", QStyle::SP_DialogCancelButton},
    {"首张", "leftfirst", "", QStyle::SP_MediaSkipBackward},
    {"上张", "prov", "", QStyle::SP_MediaSeekBackward},
    {"下张", "mnext", "", QStyle::SP_MediaSeekForward},
    {"末张", "mend", "", QStyle::SP_MediaSkipForward},
    {"帮助", "mhelp", "", QStyle::SP_DialogHelpButton},
    {"退出", "mexit", "", QStyle::SP_DialogCloseButton},
    {"分录", "", "删除分录", QStyle::SP_DialogDiscardButton},
    {"审核", "msh", "", QStyle::SP_DialogApplyButton},
    {"查询", "pdlq", "", QStyle::SP_FileDialogStart},
};

}  // namespace

DocumentToolBar::DocumentToolBar(kv::forms::IndexedToolBar* bar, QObject* parent)
    : QObject(parent) {
  for (int i = 1; i <= kCommandCount; ++i) {
    const ButtonSpec& b = kButtons[i - 1];
    actions_.push_back(bar->addButton(i, QString::fromUtf8(b.caption), QString::fromUtf8(b.key),
                                      QString::fromUtf8(b.toolTip),
                                      bar->style()->standardIcon(b.icon)));
  }
  set(kCmdSave, kCmdCancel, false);
  action(kCmdDeleteLine)->setVisible(false);
  action(kCmdCheck)->setVisible(false);
}

QAction* DocumentToolBar::action(int index) const {
  if (index < 1 || index > static_cast<int>(actions_.size())) return nullptr;
  return actions_[static_cast<size_t>(index - 1)];
}

bool DocumentToolBar::enabled(int index) const {
  const QAction* a = action(index);
  return a && a->isEnabled();
}

bool DocumentToolBar::visible(int index) const {
  const QAction* a = action(index);
  return a && a->isVisible();
}

void DocumentToolBar::set(int from, int to, bool on) {
  for (int i = from; i <= to; ++i) action(i)->setEnabled(on);
}

void DocumentToolBar::loaded(bool listHasRows) {
  set(kCmdPrint, kCmdPreview, listHasRows);
  set(kCmdAdd, kCmdAdd, true);
  set(kCmdChange, kCmdDelete, listHasRows);
  set(kCmdSave, kCmdCancel, false);
  set(kCmdFirst, kCmdLast, true);
  mode_ = DocumentMode::Browsing;
}

void DocumentToolBar::startAdding() {
  set(kCmdPrint, kCmdDelete, false);
  set(kCmdSave, kCmdCancel, true);
  set(kCmdFirst, kCmdLast, false);
  set(kCmdQuery, kCmdQuery, false);
  mode_ = DocumentMode::Adding;
}

void DocumentToolBar::startEditing() {
  action(kCmdDeleteLine)->setVisible(true);
  set(kCmdPrint, kCmdDelete, false);
  set(kCmdSave, kCmdCancel, true);
  set(kCmdFirst, kCmdLast, false);
  set(kCmdQuery, kCmdQuery, false);
  mode_ = DocumentMode::Editing;
}

void DocumentToolBar::backToBrowsing() {
  set(kCmdPrint, kCmdDelete, true);
  set(kCmdSave, kCmdCancel, false);
  set(kCmdFirst, kCmdLast, true);
  set(kCmdQuery, kCmdQuery, true);
  action(kCmdDeleteLine)->setVisible(false);
  mode_ = DocumentMode::Browsing;
}

void DocumentToolBar::lockShown() { set(kCmdChange, kCmdDelete, false); }

void DocumentToolBar::nothingShown() {
  set(kCmdPrint, kCmdPreview, false);
  set(kCmdChange, kCmdDelete, false);
}

void DocumentToolBar::hideEntryButtons() {
  for (int i = kCmdAdd; i <= kCmdCancel; ++i) action(i)->setVisible(false);
}

void DocumentToolBar::navigate(int command, kv::db::Recordset& list) {
  const bool empty = list.recordCount() == 0;
  // After a step: an end passed is disabled in its direction and the list comes back to it.
  auto settle = [&] {
    if (list.bof()) {
      set(kCmdFirst, kCmdPrevious, false);
      if (!empty) list.moveFirst();
    } else {
      set(kCmdFirst, kCmdPrevious, true);
    }
    if (list.eof()) {
      set(kCmdNext, kCmdLast, false);
      if (!empty) list.moveLast();
    } else {
      set(kCmdNext, kCmdLast, true);
    }
  };
  switch (command) {
    case kCmdFirst:
      if (!list.bof()) list.moveFirst();
      set(kCmdFirst, kCmdPrevious, false);
      if (!list.eof()) set(kCmdNext, kCmdLast, true);
      break;
    case kCmdPrevious:
      if (!list.bof()) list.movePrevious();
      settle();
      break;
    case kCmdNext:
      if (!list.eof()) list.moveNext();
      settle();
      break;
    case kCmdLast:
      if (!empty) {
        list.moveLast();
        if (!list.bof()) set(kCmdFirst, kCmdPrevious, true);
      }
      set(kCmdNext, kCmdLast, false);
      break;
    default:
      break;
  }
}

}  // namespace documents
