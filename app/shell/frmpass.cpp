/*
 * Lets the logged-in user change the password through three masked boxes. The window only collects
 * the input: confirm hands the texts to shell::UserAdmin and turns the outcome into a message, a
 * silent return or closing the window.
 */
#include "app/shell/frmpass.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shell/loginstate.h"
#include "app/shell/useradmin.h"
#include "platform/forms/dialogbuttons.h"
#include "platform/forms/enterfilter.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"

namespace {
const char* const kLabels[3] = {"旧密码：", "新密码：", "密码确认："};
}  // namespace

Frmpass::Frmpass(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QStringLiteral("密码修改"));

  auto* boxes = new QGridLayout;
  boxes->setHorizontalSpacing(8);
  boxes->setVerticalSpacing(12);
  // Holds the addresses of the three members so that the loop can fill them. The order must match
  // kLabels: i = 1 creates Label2 and Text2 and stores the box in newBox_.
  QLineEdit** const boxOf[3] = {&oldBox_, &newBox_, &confirmBox_};
  for (int i = 0; i < 3; ++i) {
    auto* label = kv::forms::named<QLabel>(this, QStringLiteral("Label%1").arg(i + 1),
                                           QString::fromUtf8(kLabels[i]));
    auto* box = kv::forms::named<QLineEdit>(this, QStringLiteral("Text%1").arg(i + 1));
    *boxOf[i] = box;
    box->setEchoMode(QLineEdit::Password);
    // Character code 42 is the asterisk, which replaces the mask character of the current style.
    box->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    box->setMinimumWidth(200);
    boxes->addWidget(label, i, 0, Qt::AlignRight | Qt::AlignVCenter);
    boxes->addWidget(box, i, 1);
    kv::forms::installEnterMovesOn(box);
  }

  const kv::forms::DialogButtons buttons =
      kv::forms::makeDialogButtons(this, QStringLiteral("&Y 确定"), QStringLiteral("&C 取消"));
  connect(buttons.ok, &QPushButton::clicked, this, &Frmpass::confirm);

  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(24, 20, 24, 16);
  main->setSpacing(18);
  main->addLayout(boxes);
  main->addLayout(buttons.row);
  // Ties the window to the size its layout asks for, so the user cannot resize it.
  main->setSizeConstraint(QLayout::SetFixedSize);
}

void Frmpass::confirm() {
  using Outcome = shell::UserAdmin::PasswordOutcome;
  QString error;
  // The user is whoever is logged in at the click, not when the window was opened. sysdb must be
  // set by then, because it is dereferenced here.
  switch (shell::UserAdmin(*ls().sysdb)
              .changePassword(ls().curuser, oldBox_->text(), newBox_->text(), confirmBox_->text(),
                              &error)) {
    case Outcome::NoSuchUser:  // the user was deleted meanwhile: nothing to change
      return;
    case Outcome::WrongOldPassword:
      kv::forms::PlainMsg(QStringLiteral("旧密码不正确！"));
      return;
    case Outcome::ConfirmationDiffers:
      kv::forms::PlainMsg(QStringLiteral("校验密码错误！"));
      return;
    case Outcome::Failed:  // the boxes keep what was typed
      kv::forms::PlainMsg(error);
      return;
    case Outcome::Changed:
      // Success is the only outcome that closes the window; after the others the user can correct
      // the input and try again.
      close();
      return;
  }
}
