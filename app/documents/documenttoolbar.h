#pragma once
// The sixteen-button toolbar of a document window and the states it goes through: browsing
// the header list, adding a new document, changing the one shown. Buttons are known by their
// index (the window dispatches on it); their actions are kept in an indexed list. What each
// state does to each button is a table (ToolbarTable) that a kind may reshape; the standard
// table of the stock documents is, buttons 1-2 print, 3 add, 4-5 change and delete, 6-7 save
// and give up, 8-11 move, 14 delete line, 16 query:
//   buttons         1-2  3    4-5  6-7  8-11  14      16
//   loaded, rows    on   on   on   off  on    hidden  on
//   loaded, empty   off  on   off  off  on    hidden  on
//   adding          off  off  off  on   off   (kept)  off
//   editing         off  off  off  on   off   shown   off
//   browsing again  on   on   on   off  on    hidden  on
//   nothing shown   off  -    off  -    -     -       -
//
// 帮助 (12) and 退出 (13) are always enabled, 审核 (15) is always hidden. 查询 is off while a
// document is being entered or changed, so that a stored document shown by it can never be
// saved again as a new one.
#include <QObject>
#include <QString>
#include <vector>

class QAction;

namespace kv::db {
class Recordset;
}
namespace kv::forms {
class IndexedToolBar;
}

namespace documents {

// Button indexes.
enum DocumentCommand : int {
  kCmdPrint = 1,   // 打印
  kCmdPreview,     // 预览
  kCmdAdd,         // 增加
  kCmdChange,      // 修改
  kCmdDelete,      // 删除
  kCmdSave,        // 保存
  kCmdCancel,      // 放弃
  kCmdFirst,       // 首张
  kCmdPrevious,    // 上张
  kCmdNext,        // 下张
  kCmdLast,        // 末张
  kCmdHelp,        // 帮助
  kCmdExit,        // 退出
  kCmdDeleteLine,  // 分录
  kCmdCheck,       // 审核 (no action)
  kCmdQuery,       // 查询
  kCommandCount = kCmdQuery
};

enum class DocumentMode { Browsing, Adding, Editing };

// A toolbar button: caption, key and tool tip as the toolbar shows them.
struct ToolbarButton {
  QString caption;
  QString key;
  QString toolTip;
};

// The buttons of a document toolbar and what each state does to them. A state is a text of
// one character per button, in index order: '+' enable, '-' disable, 'S' show, 'H' hide,
// '.' keep (a shorter text keeps the buttons past its end).
struct ToolbarTable {
  std::vector<ToolbarButton> buttons;  // buttons[i] is button i + 1
  QString design;                      // as the toolbar is built
  QString loadedWithRows;              // the window has loaded a header list with documents
  QString loadedEmpty;                 // ... without any
  QString adding;                      // 增加
  QString editing;                     // 修改
  QString browsing;                    // after a save or a give-up
  QString locked;                      // the document shown is locked
  QString nothingShown;                // no document is shown
};

// The sixteen buttons and states of the stock documents (the table above).
const ToolbarTable& standardToolbar();

class DocumentToolBar : public QObject {
  Q_OBJECT
 public:
  // Adds the sixteen buttons of the standard table to bar in their design state: all enabled,
  // 6 and 7 disabled, 14 and 15 hidden.
  explicit DocumentToolBar(kv::forms::IndexedToolBar* bar, QObject* parent = nullptr);
  // Adds the table's buttons in its design state; the buttons of `hidden` stay hidden for good
  // (no state shows them).
  DocumentToolBar(kv::forms::IndexedToolBar* bar, ToolbarTable table, std::vector<int> hidden,
                  QObject* parent = nullptr);

  QAction* action(int index) const;  // 1..16, nullptr outside
  const std::vector<QAction*>& actions() const { return actions_; }
  bool enabled(int index) const;
  bool visible(int index) const;

  DocumentMode mode() const { return mode_; }
  bool browsing() const { return mode_ == DocumentMode::Browsing; }

  // The window has loaded its header list.
  void loaded(bool listHasRows);
  void startAdding();
  void startEditing();
  // After a successful save or a give-up.
  void backToBrowsing();
  // A shown document is locked: change and delete off (nothing else changes).
  void lockShown();
  // No document is shown (the list is empty or was emptied): print, preview, change and delete
  // off, as when an empty list is loaded.
  void nothingShown();
  // A window that hands a document over for viewing only hides 3 to 7 for good.
  void hideEntryButtons();
  // Hides a button for good.
  void hideForGood(int index);
  bool hiddenForGood(int index) const;

  // Moves the header list for 首张, 上张, 下张 or 末张 and sets 8 to 11: moving past an end
  // comes back to the end record and disables the buttons of that direction.
  void navigate(int command, kv::db::Recordset& list);

 private:
  void set(int from, int to, bool on);
  void apply(const QString& state);
  ToolbarTable table_;
  std::vector<QAction*> actions_;  // actions_[i] is button i + 1
  std::vector<int> hidden_;        // hidden for good
  DocumentMode mode_ = DocumentMode::Browsing;
};

}  // namespace documents
