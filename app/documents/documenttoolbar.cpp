/*
 * Builds a row of buttons from a table and moves them between states described by short texts, one
 * character per button. The constructor creates the actions, then applies the design state; the
 * later named states also go through apply(), which keeps the buttons in hidden_ invisible.
 * Loading, adding, editing and going back to browsing set mode_ as well, while lockShown() and
 * nothingShown() leave it alone. navigate() moves the caller's record list and sets the four move
 * buttons directly, without a state text.
 */
#include "app/documents/documenttoolbar.h"

#include <QAction>
#include <algorithm>
#include <utility>

#include "platform/db/recordset.h"
#include "platform/forms/indexedtoolbar.h"

namespace documents {

const ToolbarTable& standardToolbar() {
  // Built on the first call and shared afterwards; each DocumentToolBar holds its own copy in
  // table_.
  static const ToolbarTable table = [] {
    // The icons come from the catalogue of standard buttons, by caption.
    auto b = [](const char* caption, const char* key, const char* toolTip = "") {
      return ToolbarButton{QString::fromUtf8(caption), QString::fromUtf8(key),
                           QString::fromUtf8(toolTip)};
    };
    ToolbarTable t;
    t.buttons = {
        b("打印", "print"),  b("预览", "view"),         b("增加", "add"),    b("修改", "edit"),
        b("删除", "delete"), b("保存", "save"),         b("放弃", "cancel"), b("首张", "leftfirst"),
        b("上张", "prov"),   b("下张", "mnext"),        b("末张", "mend"),   b("帮助", "mhelp"),
        b("退出", "mexit"),  b("分录", "", "删除分录"), b("审核", "msh"),    b("查询", "pdlq"),
    };
    //                  buttons 1234567890123456
    t.design = QStringLiteral("+++++--++++++HH+");
    // Only eleven characters, so 12 to 16 keep what they had: after the design state, 14 and 15
    // stay hidden.
    t.loadedWithRows = QStringLiteral("+++++--++++");
    t.loadedEmpty = QStringLiteral("--+----++++");
    t.adding = QStringLiteral("-----++----....-");
    t.editing = QStringLiteral("-----++----..S.-");
    t.browsing = QStringLiteral("+++++--++++..H.+");
    t.locked = QStringLiteral("...--");
    t.nothingShown = QStringLiteral("--.--");
    return t;
  }();
  return table;
}

DocumentToolBar::DocumentToolBar(kv::forms::IndexedToolBar* bar, QObject* parent)
    : DocumentToolBar(bar, standardToolbar(), {}, parent) {}

DocumentToolBar::DocumentToolBar(kv::forms::IndexedToolBar* bar, ToolbarTable table,
                                 std::vector<int> hidden, QObject* parent)
    : QObject(parent), table_(std::move(table)), hidden_(std::move(hidden)) {
  int index = 0;
  for (const ToolbarButton& b : table_.buttons) {
    // The index is raised before use, so button i lands in actions_[i - 1], where action() looks
    // for it.
    actions_.push_back(bar->addButton(++index, b.caption, b.key, b.toolTip));
  }
  apply(table_.design);
}

bool DocumentToolBar::hiddenForGood(int index) const {
  return std::find(hidden_.begin(), hidden_.end(), index) != hidden_.end();
}

// Hides the button now and records its index, so that later apply() calls keep it hidden.
void DocumentToolBar::hideForGood(int index) {
  if (!hiddenForGood(index)) hidden_.push_back(index);
  if (QAction* a = action(index)) a->setVisible(false);
}

void DocumentToolBar::apply(const QString& state) {
  for (int i = 1; i <= static_cast<int>(actions_.size()); ++i) {
    QAction* a = action(i);
    // Past the end of a short text a button counts as '.': locked, "...--", touches only 4 and 5.
    switch (i <= state.size() ? state.at(i - 1).unicode() : u'.') {
      case u'+':
        a->setEnabled(true);
        break;
      case u'-':
        a->setEnabled(false);
        break;
      case u'S':
        a->setVisible(true);
        break;
      case u'H':
        a->setVisible(false);
        break;
      default:
        break;
    }
    // Must come after the switch, so that an 'S' in the state cannot bring back a button hidden
    // for good.
    if (hiddenForGood(i)) a->setVisible(false);
  }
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
  // Precondition: from and to are indexes of existing buttons, because action() gives nullptr
  // outside them.
  for (int i = from; i <= to; ++i) action(i)->setEnabled(on);
}

void DocumentToolBar::loaded(bool listHasRows) {
  apply(listHasRows ? table_.loadedWithRows : table_.loadedEmpty);
  mode_ = DocumentMode::Browsing;
}

void DocumentToolBar::startAdding() {
  apply(table_.adding);
  mode_ = DocumentMode::Adding;
}

void DocumentToolBar::startEditing() {
  apply(table_.editing);
  mode_ = DocumentMode::Editing;
}

void DocumentToolBar::backToBrowsing() {
  apply(table_.browsing);
  mode_ = DocumentMode::Browsing;
}

void DocumentToolBar::lockShown() { apply(table_.locked); }

void DocumentToolBar::nothingShown() { apply(table_.nothingShown); }

void DocumentToolBar::hideEntryButtons() {
  // Relies on the entry commands being numbered without a gap, 3 to 7.
  for (int i = kCmdAdd; i <= kCmdCancel; ++i) hideForGood(i);
}

void DocumentToolBar::navigate(int command, kv::db::Recordset& list) {
  const bool empty = list.recordCount() == 0;
  // After a step: an end passed is disabled in its direction and the list comes back to it.
  auto settle = [&] {
    if (list.bof()) {
      set(kCmdFirst, kCmdPrevious, false);
      // Puts the list back on a record before eof() is asked: stepping back from the first of
      // three records ends with 8 and 9 off, 10 and 11 on.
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
      // An empty list has no last record to go to; 8 and 9 then stay as they are.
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
