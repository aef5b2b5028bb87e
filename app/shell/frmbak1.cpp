/*
 * Shows the backup log in a grid and hands the chosen path to the restore code. The constructor
 * fills the grid and preselects the first entry; moving to another row copies that row into two
 * read-only boxes, and the path box is what a restore works from. The restore code is given
 * askToReplace as a callback, so the question and the closing of other windows happen under its
 * control. Its result is turned into one message, and the window then closes.
 */
#include "app/shell/frmbak1.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "app/shell/backup.h"
#include "app/shell/frmmain.h"
#include "app/shell/loginstate.h"
#include "app/shell/restore.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/forms/windowregistry.h"

namespace {

constexpr int kShownRows = 5;      // data rows the grid always has
constexpr int kListedCopies = 10;  // copies read from the log at most

}  // namespace

Frmbak1::Frmbak1(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("数据恢复"));

  grid_ = kv::forms::named<kv::forms::FlexGrid>(this, QStringLiteral("MSFlexGrid1"));
  grid_->setCols(2);
  grid_->setFixedCols(0);
  // One more than the data rows, as row 0 holds the captions.
  grid_->setRows(kShownRows + 1);
  grid_->setTextMatrix(0, 0, QStringLiteral("备份日期"));
  grid_->setTextMatrix(0, 1, QStringLiteral("备份路径及文件名"));
  grid_->setColWidth(0, 1200);
  grid_->setColWidth(1, 6400);

  auto* label1 =
      kv::forms::named<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("原备份日期："));
  auto* label2 =
      kv::forms::named<QLabel>(this, QStringLiteral("Label2"), QStringLiteral("原备份路径："));
  text1_ = kv::forms::named<QLineEdit>(this, QStringLiteral("Text1"));
  text2_ = kv::forms::named<QLineEdit>(this, QStringLiteral("Text2"));
  // Only a logged copy may be restored: the boxes show the choice made in the list.
  for (QLineEdit* box : {text1_, text2_}) box->setReadOnly(true);
  label1->setBuddy(text1_);
  label2->setBuddy(text2_);
  auto* label3 = kv::forms::named<QLabel>(
      this, QStringLiteral("Label3"),
      QStringLiteral("注意：数据恢复将会删除原备份日期后的数据！请慎重使用！"));
  QPalette red = label3->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  label3->setPalette(red);

  auto* command1 = kv::forms::namedButton(this, "Command1", QStringLiteral("开始恢复"));
  auto* command2 = kv::forms::namedButton(this, "Command2", QStringLiteral("取消"));
  connect(command1, &QPushButton::clicked, this, &Frmbak1::start);
  connect(command2, &QPushButton::clicked, this, &QDialog::close);

  auto* boxes = new QGridLayout;
  boxes->addWidget(label1, 0, 0);
  boxes->addWidget(text1_, 0, 1);
  boxes->addWidget(label2, 1, 0);
  boxes->addWidget(text2_, 1, 1);
  boxes->setColumnStretch(1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(label3, 1);
  buttons->addSpacing(16);
  buttons->addWidget(command1);
  buttons->addWidget(command2);
  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(16, 16, 16, 14);
  main->setSpacing(12);
  main->addWidget(grid_);
  main->addLayout(boxes);
  main->addLayout(buttons);

  // Filling comes before enterCell is connected below, so no cell signal raised while the rows are
  // written can overwrite the preselected copy.
  load();
  // Tall enough for the caption row and five copies; more copies scroll.
  int height = 2 * grid_->frameWidth();
  // Adds up six rows, 0 to 5. Row heights are kept in twips and must be converted before they join
  // the frame width, which is in pixels.
  for (int r = 0; r <= kShownRows; ++r)
    height += kv::forms::GridBase::twipsToPixels(grid_->rowHeight(r));
  grid_->setFixedHeight(height);
  main->setSizeConstraint(QLayout::SetFixedSize);
  connect(grid_, &kv::forms::GridBase::enterCell, this, &Frmbak1::enterCell);
}

void Frmbak1::load() {
  const auto copies = shell::loggedCopies(*ls().sysdb, kListedCopies);
  // The grid grows to take every copy read.
  grid_->setRows(std::max(kShownRows, static_cast<int>(copies.size())) + 1);
  for (size_t i = 0; i < copies.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    grid_->setTextMatrix(row, 0, copies[i].date);
    grid_->setTextMatrix(row, 1, copies[i].file);
  }
  // Without any logged copy both boxes stay empty, and a restore would then be started with an
  // empty path.
  if (copies.empty()) return;
  text1_->setText(copies.front().date);
  text2_->setText(copies.front().file);
}

// Row 0 is the caption row and must not reach the boxes. A blank row below the copies empties
// them, so no earlier choice lingers there.
void Frmbak1::enterCell() {
  const int row = grid_->row();
  if (row < 1) return;
  text1_->setText(grid_->textMatrix(row, 0));
  text2_->setText(grid_->textMatrix(row, 1));
}

// Nothing is closed until the user has said yes. No and Cancel give Declined with all windows
// still open; a yes gives Go only if every window outside the keep list could be closed, and Busy
// otherwise.
shell::RestoreAnswer Frmbak1::askToReplace() {
  using shell::RestoreAnswer;
  // The main window stays; every other window reads the main file and is closed first, so
  // that none of them works on after the restore with what it read from the replaced file.
  std::vector<const QWidget*> keep{this};
  // The main window joins the keep list only if it is loaded, so its default instance is not asked
  // for without need.
  if (kv::forms::isLoaded<frmmain>()) keep.push_back(&kv::forms::defaultInstance<frmmain>());
  const bool othersOpen = !kv::forms::openDefaults(keep).empty();
  const QString question =
      othersOpen
          ? QStringLiteral("当前数据库将被所选的备份替换，其他已打开的窗口将被关闭，是否继续？")
          : QStringLiteral("当前数据库将被所选的备份替换，是否继续？");
  if (kv::forms::AskYesNoCancel(question) != kv::forms::AnsYes) return RestoreAnswer::Declined;
  return kv::forms::closeDefaults(keep) ? RestoreAnswer::Go : RestoreAnswer::Busy;
}

void Frmbak1::start() {
  using shell::RestoreOutcome;
  // Checked before anything else, so a network user never reaches the question or the file.
  if (shell::isNetworkMode()) {
    kv::forms::PlainMsg(QStringLiteral("网络用户不能恢复数据！"));
    close();
    return;
  }
  // The callback captures this window, which stays open until the call has returned and the
  // outcome has been reported.
  const shell::RestoreResult r =
      shell::restoreMainFile(text2_->text(), [this] { return askToReplace(); });
  // The details are for whoever looks after the machine, not for the box.
  if (!r.detail.isEmpty())
    qWarning("restore of \"%s\": %s", qUtf8Printable(text2_->text().trimmed()),
             qUtf8Printable(r.detail));
  // Each outcome has its own message. Failed shows just the error number; its text has gone to the
  // log above.
  switch (r.outcome) {
    case RestoreOutcome::Restored:
      kv::forms::ShowMsg(QStringLiteral("请注意：当前数据库已恢复"), QStringLiteral("提示"));
      break;
    case RestoreOutcome::NoFile:
      kv::forms::PlainMsg(QStringLiteral("没有可恢复的备份文件！"));
      break;
    case RestoreOutcome::NotLogged:
      kv::forms::PlainMsg(QStringLiteral("此文件不在备份记录中，不能恢复！"));
      break;
    case RestoreOutcome::NotSound:
      kv::forms::PlainMsg(QStringLiteral("此文件不是完好的本系统数据备份，不能恢复！"));
      break;
    case RestoreOutcome::Declined:
      kv::forms::PlainMsg(QStringLiteral("Operation Failed"));
      break;
    case RestoreOutcome::Busy:
      kv::forms::PlainMsg(QStringLiteral("有窗口未能关闭，数据没有恢复！"));
      break;
    case RestoreOutcome::Failed:
      kv::forms::PlainMsg(QString::number(r.code));
      break;
  }
  // Reached after success and failure alike, so another try means opening the window again with a
  // freshly read list.
  close();
}
