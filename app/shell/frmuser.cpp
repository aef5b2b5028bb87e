/*
 * Lists the users in a one-column grid and adds, changes and deletes them through UserAdmin. The
 * grid row is the key to everything: ids_ and names_ are indexed by it, so the current row decides
 * which user is changed or deleted. The mode decides which buttons are enabled and whether save()
 * adds or changes. After a successful save or an attempted delete, buildList() reads the table
 * again and leaves no user chosen.
 */
#include "app/shell/frmuser.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shell/frmright.h"
#include "app/shell/loginstate.h"
#include "app/shell/useradmin.h"
#include "platform/forms/enterfilter.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/forms/windowregistry.h"

namespace {

const char* const kLabels[3] = {"用户名：", "用户密码：", "密码确认："};
const char* const kButtons[6] = {"&Y 增加", "&S 保存", "&C 取消", "&D 删除", "&E 修改", "&R 权限"};
constexpr int kColumnTwips = 3400;

}  // namespace

Frmuser::Frmuser(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QStringLiteral("用户"));

  auto* title = kv::forms::named<QLabel>(this, QStringLiteral("Label2"), QStringLiteral("用户表"));
  grid_ = kv::forms::named<kv::forms::FlexGrid>(this, QStringLiteral("MSFlexGrid1"));
  grid_->setCols(1);
  grid_->setFixedRows(1);
  grid_->setColWidth(0, kColumnTwips);
  grid_->setFixedWidth(kv::forms::GridBase::twipsToPixels(kColumnTwips) + 24);
  grid_->setMinimumHeight(280);
  connect(grid_, &kv::forms::GridBase::enterCell, this, &Frmuser::rowEntered);

  auto* list = new QVBoxLayout;
  list->addWidget(title);
  list->addWidget(grid_, 1);

  auto* boxes = new QGridLayout;
  boxes->setVerticalSpacing(14);
  // The members stand in the order of kLabels, so one index picks label, box and layout row: i = 1
  // gives the second label, passwordBox_ and Text1_1.
  QLineEdit** const boxOf[3] = {&nameBox_, &passwordBox_, &confirmBox_};
  for (int i = 0; i < 3; ++i) {
    auto* label = kv::forms::named<QLabel>(this, QStringLiteral("Label1_%1").arg(i),
                                           QString::fromUtf8(kLabels[i]));
    auto* box = kv::forms::named<QLineEdit>(this, QStringLiteral("Text1_%1").arg(i));
    *boxOf[i] = box;
    box->setMinimumWidth(160);
    // nameBox_ is set in the first pass, so this holds for the two password boxes only. Character
    // 42 is the asterisk.
    if (box != nameBox_) {
      box->setEchoMode(QLineEdit::Password);
      box->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    }
    boxes->addWidget(label, i, 0, Qt::AlignRight | Qt::AlignVCenter);
    boxes->addWidget(box, i, 1);
    kv::forms::installEnterMovesOn(box);
  }
  // The confirmation box may be hidden; its row keeps its height so nothing moves.
  boxes->setRowMinimumHeight(2, confirmBox_->sizeHint().height());
  // An empty fourth row takes the spare height and keeps the boxes together at the top.
  boxes->setRowStretch(3, 1);

  auto* buttons = new QVBoxLayout;
  for (int i = 0; i < kButtonCount; ++i) {
    command_[i] = kv::forms::named<QPushButton>(this, QStringLiteral("Command%1").arg(i + 1),
                                                QString::fromUtf8(kButtons[i]));
    buttons->addWidget(command_[i]);
  }
  buttons->addStretch(1);
  connect(command_[kAdd], &QPushButton::clicked, this, &Frmuser::add);
  connect(command_[kSave], &QPushButton::clicked, this, &Frmuser::save);
  connect(command_[kCancel], &QPushButton::clicked, this, &Frmuser::cancel);
  connect(command_[kDelete], &QPushButton::clicked, this, &Frmuser::remove);
  connect(command_[kChange], &QPushButton::clicked, this, &Frmuser::change);
  connect(command_[kRights], &QPushButton::clicked, this, &Frmuser::rights);

  auto* main = new QHBoxLayout(this);
  main->setContentsMargins(16, 12, 16, 16);
  main->setSpacing(18);
  main->addLayout(list);
  main->addLayout(boxes);
  main->addLayout(buttons);

  // Both calls use the grid, boxes and buttons made above, so they must stay last.
  setMode(Mode::Browsing);
  buildList(QStringLiteral("用户名"));
}

void Frmuser::buildList(const QString& header) {
  const std::vector<shell::UserAdmin::User> users = shell::UserAdmin(*ls().sysdb).users();
  const int n = static_cast<int>(users.size());
  // Two entries more than users: with 3 users, row 0 is the caption, rows 1 to 3 hold users and
  // row 4 is blank. Id 0 marks a row without a user.
  ids_.assign(static_cast<size_t>(n) + 2, 0);
  names_.assign(static_cast<size_t>(n) + 2, QString());
  grid_->setRows(n + 2);
  grid_->clearTexts();
  for (int r = 1; r <= n; ++r) {
    const shell::UserAdmin::User& u = users[static_cast<size_t>(r - 1)];
    ids_[static_cast<size_t>(r)] = u.userid;
    names_[static_cast<size_t>(r)] = u.username;
    grid_->setTextMatrix(r, 0, u.username);
  }
  grid_->setTextMatrix(0, 0, header);
  // The blank row becomes current, so currentUserId() gives 0 until the user picks a row.
  grid_->setRow(n + 1);
  rowEntered();  // also when the blank row was current already
}

void Frmuser::rowEntered() {
  const int row = grid_->row();
  // A row outside the list, such as -1, empties the name box instead of reading past the vector.
  const bool inList = row >= 0 && row < static_cast<int>(names_.size());
  nameBox_->setText(inList ? names_[static_cast<size_t>(row)] : QString());
  passwordBox_->clear();
  confirmBox_->clear();
}

qint64 Frmuser::currentUserId() const {
  const int row = grid_->row();
  // A row out of range also gives 0, so callers need a single test for "no user chosen".
  return row >= 0 && row < static_cast<int>(ids_.size()) ? ids_[static_cast<size_t>(row)] : 0;
}

// Keeps mode_, the buttons and the confirmation box in step, so mode changes should go through
// here. The rights button is left alone.
void Frmuser::setMode(Mode m) {
  mode_ = m;
  const bool browsing = m == Mode::Browsing;
  for (int b : {kAdd, kDelete, kChange}) command_[b]->setEnabled(browsing);
  for (int b : {kSave, kCancel}) command_[b]->setEnabled(!browsing);
  confirmBox_->setVisible(!browsing);
}

// The grid row stays where it is: save() ignores it while adding, and cancel() uses it to bring
// the old name back.
void Frmuser::add() {
  for (QLineEdit* box : {nameBox_, passwordBox_, confirmBox_}) box->clear();
  setMode(Mode::Adding);
  nameBox_->setFocus();
}

void Frmuser::change() {
  if (currentUserId() == 0) {
    kv::forms::ShowMsg(QStringLiteral("请先选择用户！"), QString());
    return;
  }
  // The name and password boxes keep their text, so a password typed beforehand must still be
  // confirmed.
  confirmBox_->clear();
  setMode(Mode::Changing);
  nameBox_->setFocus();
}

void Frmuser::cancel() {
  setMode(Mode::Browsing);
  // Drops what was typed and shows the name of the current row again.
  rowEntered();
}

void Frmuser::save() {
  const QString password = passwordBox_->text();
  // Checked before the database is touched. Two empty boxes pass; "abc" and "ABC" do not, although
  // normalizedPassword() makes them equal.
  if (password != confirmBox_->text()) {
    kv::forms::ShowMsg(QStringLiteral("密码不能通过校验"), QStringLiteral(" "));
    return;
  }
  shell::UserAdmin admin(*ls().sysdb);
  shell::UserAdmin::Result result;
  if (mode_ == Mode::Adding) {
    result = admin.addUser(nameBox_->text(), password);
  } else {
    const qint64 id = currentUserId();
    if (id == 0) {
      kv::forms::ShowMsg(QStringLiteral("请先选择用户！"), QString());
      return;
    }
    // An empty password box sets the last argument, which asks to keep the stored password.
    result = admin.changeUser(id, nameBox_->text(), password, password.isEmpty());
  }
  if (!result) {  // the boxes and the mode stay as they are
    kv::forms::ShowMsg(result.message, QString());
    return;
  }
  // Rebuilding also empties both password boxes through rowEntered(), so the saved password does
  // not linger in the window.
  buildList(QStringLiteral("用户名称"));
  setMode(Mode::Browsing);
}

void Frmuser::remove() {
  const qint64 id = currentUserId();
  if (id == 0) {
    kv::forms::ShowMsg(QStringLiteral("请先选择用户！"), QString());
    return;
  }
  // Taken from the list, since the name box may hold edited text. The index is valid because a
  // nonzero id means the row lies within ids_, and names_ has the same size.
  const QString name = names_[static_cast<size_t>(grid_->row())];
  if (kv::forms::AskYesNoCancel(QStringLiteral("是否删除[") + name + QStringLiteral("]?"), 2) !=
      kv::forms::AnsYes)
    return;
  if (const shell::UserAdmin::Result result = shell::UserAdmin(*ls().sysdb).deleteUser(id); !result)
    kv::forms::ShowMsg(result.message, QString());
  // Runs after a failed delete too, so the list shows what the table holds now.
  buildList(QStringLiteral("用户名"));
}

void Frmuser::rights() {
  Frmright& w = kv::forms::defaultInstance<Frmright>();
  // The name comes from the box and not from the grid row, so typed text counts as well. The
  // window is filled before it is shown.
  w.fill(nameBox_->text());
  kv::forms::showDefault<Frmright>();
}
