/*
 * Runs one backup from start to finish on a click: refuse network users, work out the target name,
 * ask before replacing a file, copy the main database, then record the copy in the system
 * database. Both databases come from the shared login state. Apart from an empty folder box, every
 * way through the run ends by closing the window.
 */
#include "app/shell/frmbak.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shell/backup.h"
#include "app/shell/loginstate.h"
#include "platform/db/backup.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/system/services.h"

namespace {

const QString kNetworkRefusal = QStringLiteral("网络用户不能备份数据！");

}  // namespace

Frmbak::Frmbak(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("备份数据"));

  auto* label =
      kv::forms::named<QLabel>(this, QStringLiteral("Label2"), QStringLiteral("选择文件夹："));
  // Starts at the current directory of the process, written with the separators of the platform.
  dir1_ = kv::forms::named<QLineEdit>(this, QStringLiteral("Dir1"),
                                      QDir::toNativeSeparators(QDir::currentPath()));
  dir1_->setMinimumWidth(360);
  label->setBuddy(dir1_);
  auto* command3 = kv::forms::namedButton(this, "Command3", QStringLiteral("浏览..."));
  auto* command1 = kv::forms::namedButton(this, "Command1", QStringLiteral("开始备份"));
  auto* command2 = kv::forms::namedButton(this, "Command2", QStringLiteral("取消"));
  connect(command3, &QPushButton::clicked, this, &Frmbak::chooseFolder);
  connect(command1, &QPushButton::clicked, this, &Frmbak::start);
  connect(command2, &QPushButton::clicked, this, &QDialog::close);

  auto* folder = new QHBoxLayout;
  folder->addWidget(label);
  folder->addWidget(dir1_, 1);
  folder->addWidget(command3);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(command1);
  buttons->addWidget(command2);
  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(20, 20, 20, 16);
  main->setSpacing(20);
  main->addLayout(folder);
  main->addLayout(buttons);
  main->setSizeConstraint(QLayout::SetFixedSize);
}

void Frmbak::chooseFolder() {
  const QString chosen =
      kv::forms::prompter().chooseFolder(QStringLiteral("选择文件夹"), dir1_->text().trimmed());
  // An empty answer means no folder was chosen, and the box keeps its text.
  if (!chosen.isEmpty()) dir1_->setText(chosen);
}

void Frmbak::start() {
  if (shell::isNetworkMode()) {
    kv::forms::PlainMsg(kNetworkRefusal);
    close();
    return;
  }
  // No folder: nothing to copy to, and the window stays for another choice.
  const QString folder = dir1_->text().trimmed();
  if (folder.isEmpty()) return;

  // The serial comes from the system database, and the resulting name is used for the existence
  // test, the copy and the log alike.
  const QString fileName = shell::copyFileName(shell::nextBackupSerial(*ls().sysdb));
  const QString target = shell::joinPath(folder, fileName);
  // The question is asked only when the file exists. No and Cancel both count as a refusal, and
  // nothing has been written by then.
  if (QFileInfo::exists(target) &&
      kv::forms::AskYesNoCancel(QStringLiteral("文件夹中已有文件“%1”，是否替换？").arg(fileName)) !=
          kv::forms::AnsYes) {
    kv::forms::PlainMsg(QStringLiteral("Operation Failed"));
    close();
    return;
  }
  try {
    // A failure here returns before the log is touched, so no entry is made for a copy that
    // failed. The user sees the error number, the log the full text.
    kv::db::backupTo(*ls().maindb, target);
  } catch (const kv::db::Error& e) {
    qWarning("backup to \"%s\": %s", qUtf8Printable(target), qUtf8Printable(e.text()));
    kv::forms::PlainMsg(QString::number(e.code()));
    close();
    return;
  }
  kv::forms::ShowMsg(
      QStringLiteral("请注意：当前数据库已备份到 ") + folder + QStringLiteral("文件夹中"),
      QStringLiteral("提示"));
  // Has its own handler because the copy is already complete: a failed log entry is reported, but
  // the copied file stays in the folder.
  try {
    shell::logCopy(*ls().sysdb, kv::sys::clock().today(), folder, fileName);
  } catch (const kv::db::Error& e) {
    qWarning("backup log: %s", qUtf8Printable(e.text()));
    kv::forms::ShowMsg(QStringLiteral("备份记录保存错误！"), QString());
  }
  close();
}
