/*
 * Takes a cut-off date, typed or picked, and has the old data deleted from the main database in
 * one blocking call. Input is checked first, and a bad date or a database error leaves the window
 * open with the text still in the box. Only a completed purge closes it.
 */
#include "app/shell/frmdele.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shell/frmdate.h"
#include "app/shell/loginstate.h"
#include "app/shell/purge.h"
#include "platform/forms/documentfont.h"
#include "platform/forms/enterfilter.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/system/services.h"
#include "platform/text/dates.h"

Frmdele::Frmdele(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("过期数据删除"));

  auto* title =
      kv::forms::named<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("过期数据删除"));
  title->setFont(kv::forms::documentFont(title->font(), 12, true));
  QPalette red = title->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  title->setPalette(red);
  title->setAlignment(Qt::AlignCenter);

  auto* label2 =
      kv::forms::named<QLabel>(this, QStringLiteral("Label2"), QStringLiteral("截止日期："));
  text1_ = kv::forms::named<QLineEdit>(this, QStringLiteral("Text1"));
  text1_->setMinimumWidth(140);
  label2->setBuddy(text1_);
  kv::forms::installEnterMovesOn(text1_);
  auto* command1 = kv::forms::namedButton(this, "Command1", QStringLiteral(">>"));
  auto* command2 = kv::forms::namedButton(this, "Command2", QStringLiteral("&Y 确定"));
  auto* command3 = kv::forms::namedButton(this, "Command3", QStringLiteral("&N 取消"));
  connect(command1, &QPushButton::clicked, this, &Frmdele::pickDate);
  connect(command2, &QPushButton::clicked, this, &Frmdele::start);
  connect(command3, &QPushButton::clicked, this, &QDialog::close);

  auto* date = new QHBoxLayout;
  date->addStretch(1);
  date->addWidget(label2);
  date->addWidget(text1_);
  date->addWidget(command1);
  date->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(command2);
  buttons->addWidget(command3);
  buttons->addStretch(1);
  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(28, 20, 28, 18);
  main->setSpacing(18);
  main->addWidget(title);
  main->addLayout(date);
  main->addLayout(buttons);
  main->setSizeConstraint(QLayout::SetFixedSize);
}

// Replaces whatever was typed, even when the picker is cancelled.
void Frmdele::pickDate() {
  // Closed without a choice, the picker leaves the computer's date.
  text1_->setText(kv::text::dateText(Frmdate::pick(this, kv::sys::clock().today())));
}

void Frmdele::start() {
  // Trimmed first, so a box holding only blanks counts as empty.
  const QString typed = text1_->text().trimmed();
  if (typed.isEmpty()) {
    kv::forms::ShowMsg(QStringLiteral("请录入截止日期！"), QString());
    return;
  }
  // The date must parse before the database is touched, because this test is the last step between
  // the button and the deletion.
  const QDate cutoff = kv::text::readDate(typed);
  if (!cutoff.isValid()) {
    kv::forms::ShowMsg(QStringLiteral("截止日期不是正确的日期！请按“年-月-日”录入。"), QString());
    return;
  }
  // The purge runs on the user interface thread, and no paint events are handled until it returns.
  // repaint draws at once, where update would only queue the drawing.
  raise();
  repaint();
  try {
    // The failure message below tells the user that no data changed, so purgeUpTo must keep to all
    // or nothing: a change to it that could leave part of the work done would make that message
    // untrue.
    shell::purgeUpTo(*ls().maindb, cutoff);
  } catch (const kv::db::Error& e) {
    qWarning("purge: %s", qUtf8Printable(e.text()));
    kv::forms::ShowMsg(QStringLiteral("删除数据失败，数据没有改动！"), QString());
    return;
  }
  // The window is gone before the success message appears, so the message stands alone.
  close();
  kv::forms::ShowMsg(QStringLiteral("删除数据已成功完成！"), QString());
}
