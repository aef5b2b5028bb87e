/*
 * Drives one code table from a tree, two text boxes and a toolbar. A click on a node goes through
 * disp, which moves the list's cursor and fills the boxes from it. add and edit open the boxes for
 * typing, and saveda writes them back, rebuilds the tree and returns to the first row. adding_
 * decides between a new row and a change of the current one, while editing_ governs what the
 * controls allow. Node positions are valid only for the list as it was at the last rebuild, so the
 * tree must be rebuilt after rows are added or removed.
 */
#include "app/masterdata/codetreewindow.h"

#include <QAction>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/masterdata/categorytreeview.h"
#include "app/shell/helpfile.h"
#include "app/shell/loginstate.h"
#include "platform/forms/enterfilter.h"
#include "platform/forms/indexedtoolbar.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/forms/twips.h"

using kv::forms::AskYesNoCancel;
using kv::forms::kSystemTitle;
using kv::forms::named;
using kv::forms::ShowMsg;

namespace {

constexpr auto px = &kv::forms::twipsToPixels;

// The values are the toolbar's 1-based button indexes, so they must keep the order of the captions
// in buildControls: Print is 1 and Cancel is 10.
enum Button { Print = 1, Preview, Add, Edit, Delete, Setup, Help, Exit, Save, Cancel };

}  // namespace

CodeTreeWindow::CodeTreeWindow(const masterdata::CodeTableKind& kind, QWidget* parent)
    : QDialog(parent), list_(std::make_unique<masterdata::CodeList>(ls().maindb, kind)) {
  setWindowTitle(kind.caption);
  // The controls must exist before setEditing and rebuildTree, which use them straight away.
  buildControls();
  setEditing(false);
  rebuildTree();
  // selectNode only highlights and emits nothing, so showFirst has to fill the boxes separately.
  tree_->selectNode(1);
  showFirst();
}

CodeTreeWindow::~CodeTreeWindow() = default;

void CodeTreeWindow::buildControls() {
  const masterdata::CodeTableKind& kind = list_->kind();
  toolbar_ = new kv::forms::IndexedToolBar(QStringLiteral("Toolbar1"), this);
  toolbar_->setIconSize(QSize(20, 20));
  toolbar_->addStandardButtons({{"打印"},
                                {"预览"},
                                {"增加"},
                                {"修改"},
                                {"删除"},
                                {"设置"},
                                {"帮助"},
                                {"退出"},
                                {"保存"},
                                {"取消"}});
  // These buttons are hidden rather than left out, so the indexes of the buttons after them still
  // match the enum.
  for (int hidden : {Print, Preview, Setup}) toolbar_->button(hidden)->setVisible(false);
  connect(toolbar_, &kv::forms::IndexedToolBar::buttonClick, this, &CodeTreeWindow::toolbarClick);

  tree_ = named<masterdata::CategoryTreeView>(this, QStringLiteral("TreeV1"));
  tree_->setMinimumSize(px(3600), px(3900));
  connect(tree_, &masterdata::CategoryTreeView::nodeClicked, this,
          [this](int position) { disp(tree_->node(position)); });

  auto* label1 = named<QLabel>(this, QStringLiteral("Label1"), kind.codeLabel);
  auto* label2 = named<QLabel>(this, QStringLiteral("Label2"), kind.nameLabel);
  text1_ = named<QLineEdit>(this, QStringLiteral("Text1"));
  text2_ = named<QLineEdit>(this, QStringLiteral("Text2"));
  for (QLineEdit* box : {text1_, text2_}) box->setMinimumWidth(px(2800));
  command1_ = kv::forms::namedButton(this, "Command1", QStringLiteral("&Y 确定"));
  command2_ = kv::forms::namedButton(this, "Command2", QStringLiteral("&C 取消"));

  auto* boxes = new QGridLayout;
  boxes->setHorizontalSpacing(px(120));
  boxes->setVerticalSpacing(px(300));
  boxes->addWidget(label1, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
  boxes->addWidget(text1_, 0, 1);
  boxes->addWidget(label2, 1, 0, Qt::AlignRight | Qt::AlignVCenter);
  boxes->addWidget(text2_, 1, 1);
  auto* commands = new QHBoxLayout;
  commands->addStretch(1);
  commands->addWidget(command1_);
  commands->addWidget(command2_);

  auto* right = new QVBoxLayout;
  right->addSpacing(px(300));
  right->addLayout(boxes);
  right->addSpacing(px(450));
  right->addLayout(commands);
  right->addStretch(1);
  if (!kind.note.isEmpty()) {
    auto* label3 = named<QLabel>(this, QStringLiteral("Label3"), kind.note);
    label3->setWordWrap(true);
    label3->setMinimumWidth(px(4200));
    label3->setStyleSheet(QStringLiteral("color: #a00000;"));
    right->addWidget(label3);
  }

  auto* body = new QHBoxLayout;
  body->setContentsMargins(px(120), px(60), px(240), px(180));
  body->setSpacing(px(300));
  body->addWidget(tree_, 1);
  body->addLayout(right);
  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(0, 0, 0, 0);
  main->setSpacing(0);
  main->addWidget(toolbar_);
  main->addLayout(body, 1);

  connect(command1_, &QPushButton::clicked, this, &CodeTreeWindow::saveda);
  connect(command2_, &QPushButton::clicked, this, &CodeTreeWindow::cancel);
  // This also fires when code sets the text, which is why disp and saveda disable the two buttons
  // as a later step.
  connect(text1_, &QLineEdit::textChanged, this, [this] {
    command1_->setEnabled(true);
    command2_->setEnabled(true);
  });
  text1_->installEventFilter(this);
  // When Enter has to check the code, eventFilter handles the key itself; otherwise the general
  // filter moves the focus on, and the check while adding comes from the loss of focus.
  if (!kind.enterChecksCode) kv::forms::installEnterMovesOn(text1_);
  kv::forms::installEnterMovesOn(text2_);
  setTabOrder(text1_, text2_);
  setTabOrder(text2_, command1_);
  setTabOrder(command1_, command2_);
}

bool CodeTreeWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == text1_) {
    if (event->type() == QEvent::FocusOut) {
      // Opening a menu or another window is no leaving of the box.
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      if (adding_ && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
        checkCode();
    } else if (event->type() == QEvent::KeyPress && list_->kind().enterChecksCode) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The duplicate check matters only for a new row. When changing a row, its own code is
        // already in the table and would be reported as a duplicate.
        if (!adding_ || !list_->codeExists(text1_->text())) {
          kv::forms::focusNextControl(text1_);
        } else {
          ShowMsg(list_->kind().duplicateText);
        }
        // Consuming the key keeps Enter from reaching the dialog, where it could press a default
        // button.
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool CodeTreeWindow::checkCode() {
  // The message box and setFocus below can cause further focus events; the flag keeps them from
  // raising a second message for the same code.
  if (checking_) return true;
  if (!list_->codeExists(text1_->text())) return true;
  checking_ = true;
  ShowMsg(list_->kind().duplicateText);
  text1_->setFocus();
  checking_ = false;
  return false;
}

void CodeTreeWindow::toolbarClick(int index) {
  switch (index) {
    case Add:
      add();
      break;
    case Edit:
      edit();
      break;
    case Delete:
      remove();
      break;
    case Help:
      shell::showHelpFile();
      break;
    case Exit:
      exitWindow();
      break;
    case Save:
      saveda();
      break;
    case Cancel:
      cancel();
      break;
    default:
      break;
  }
}

// Switches the controls between viewing and typing. It leaves adding_ alone, so add, edit, cancel
// and saveda each set that themselves.
void CodeTreeWindow::setEditing(bool on) {
  editing_ = on;
  for (int i : {Save, Cancel}) {
    toolbar_->button(i)->setVisible(on);
    toolbar_->button(i)->setEnabled(on);
  }
  // Deleting is blocked during editing, and remove tests editing_ as well.
  toolbar_->button(Delete)->setEnabled(!on);
  text1_->setReadOnly(!on);
  text2_->setReadOnly(!on);
}

void CodeTreeWindow::rebuildTree() { tree_->setNodes(list_->tree()); }

void CodeTreeWindow::disp(QTreeWidgetItem* node) {
  const int position = masterdata::CategoryTreeView::position(node);
  // A null node gives position 0, as when the list is empty; the cursor and the boxes then stay
  // untouched.
  if (position < 1) return;
  // Nodes count from 1 and rows from 0, so node 3 stands for row 2.
  list_->setCurrent(position - 1);
  text1_->setText(list_->currentCode());
  text2_->setText(list_->currentName());
  // This must follow setText, whose change signal has just enabled the buttons.
  command1_->setEnabled(false);
  command2_->setEnabled(false);
}

void CodeTreeWindow::showFirst() { disp(tree_->node(1)); }

// The flags, buttons and tree change only after the list has accepted the row. On a refusal the
// window is still in the same mode, so the user can correct the code and save again.
bool CodeTreeWindow::saveda() {
  try {
    list_->save(adding_, text1_->text(), text2_->text());
  } catch (const kv::db::Error&) {
    ShowMsg(QStringLiteral("数据保存错误！请检查编码是否重复！"), kSystemTitle);
    text1_->setFocus();
    return false;
  }
  adding_ = false;
  setEditing(false);
  command1_->setEnabled(false);
  command2_->setEnabled(false);
  rebuildTree();
  tree_->selectNode(1);
  // Saving an added row leaves the cursor on it at the end of the list; this moves it back to the
  // first row.
  showFirst();
  return true;
}

void CodeTreeWindow::add() {
  // The boxes are read-only until this call. The list's current row is not touched, since saving
  // with adding_ set does not use it.
  setEditing(true);
  adding_ = true;  // before the boxes are emptied, so that leaving the code box checks it
  text1_->clear();
  text2_->clear();
  text1_->setFocus();
}

void CodeTreeWindow::edit() {
  setEditing(true);
  adding_ = false;
}

void CodeTreeWindow::cancel() {
  // Reloading the first row from the list overwrites whatever was typed, so nothing needs to be
  // undone in the table.
  showFirst();
  setEditing(false);
  adding_ = false;
}

void CodeTreeWindow::remove() {
  if (editing_ || list_->current() < 0) return;
  // The try covers checkDelete as well as the removal, because its stock query can also fail in
  // the database.
  try {
    switch (list_->checkDelete()) {
      case masterdata::CodeList::DeleteCheck::HasChildren:
        ShowMsg(QStringLiteral("还有二级分类！不能删除"));
        break;
      case masterdata::CodeList::DeleteCheck::InUse:
        ShowMsg(QStringLiteral("此商品分类已经使用！不能删改！"));
        break;
      case masterdata::CodeList::DeleteCheck::Allowed:
        if (AskYesNoCancel(QStringLiteral("是否删除当前记录！"), 2) == kv::forms::AnsYes) {
          list_->removeCurrent();
          // Rows after the deleted one move up by one, so the old node positions no longer match
          // the list.
          rebuildTree();
          tree_->selectNode(1);
        }
        break;
    }
  } catch (const kv::db::Error& e) {
    ShowMsg(QStringLiteral("数据删除错误！") + e.text(), kSystemTitle);
    rebuildTree();
  }
  showFirst();
}

void CodeTreeWindow::exitWindow() {
  // The order of the tests matters: the question appears only while editing, and saveda runs only
  // after a Yes.
  if (editing_ && AskYesNoCancel(QStringLiteral("没有保存，是否保存？")) == kv::forms::AnsYes &&
      !saveda())
    return;  // a refused save keeps the window with what was typed
  close();
}
