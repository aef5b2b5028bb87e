/*
 * Builds a fixed-size dialog with the program title and the name of the company that holds the
 * right of use, and launches a hardware-information tool from outside the program. The constructor
 * lays everything out once, so the company shown is the one ls().curdw holds at that moment. The
 * system-information button runs a static method that walks an ordered list of program names and
 * needs no dialog to exist.
 */
#include "app/shell/frmabout.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/shell/loginstate.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/system/services.h"

namespace {

// One of the two lines that lie together as an etched rule: a dark one over a light one.
QFrame* separator(QWidget* parent, int index) {
  // The index gives both the widget name and the colour: 0 makes Line1_0 in the palette's Mid, 1
  // makes Line1_1 in its Light.
  auto* line = kv::forms::named<QFrame>(parent, QStringLiteral("Line1_%1").arg(index));
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Plain);
  line->setLineWidth(1);
  line->setFixedHeight(1);
  QPalette p = line->palette();
  // A plain QFrame line is drawn in the WindowText colour, so replacing that role is enough to
  // colour it.
  p.setColor(QPalette::WindowText, p.color(index == 0 ? QPalette::Mid : QPalette::Light));
  line->setPalette(p);
  return line;
}

}  // namespace

const QStringList& frmAbout::sysInfoPrograms() {
  // Built on the first call and kept for the life of the program, which is why a reference can be
  // returned. An earlier name wins over a later one.
  static const QStringList programs = {QStringLiteral("hardinfo2"),
                                       QStringLiteral("hardinfo"),
                                       QStringLiteral("kinfocenter"),
                                       QStringLiteral("cpu-x"),
                                       QStringLiteral("i-nex"),
                                       QStringLiteral("lshw-gtk"),
                                       QStringLiteral("gnome-system-monitor")};
  return programs;
}

void frmAbout::StartSysInfo() {
  for (const QString& name : sysInfoPrograms()) {
    // Only a name that is not found moves the search on. With hardinfo2 absent and hardinfo
    // present but failing to start, kinfocenter is not tried and the message is shown.
    const QString path = kv::sys::launcher().findProgram(name);
    if (path.isEmpty()) continue;
    if (kv::sys::launcher().start(path, {})) return;
    break;  // found but would not start
  }
  kv::forms::PlainMsg(QStringLiteral("此时系统信息不可用"));
}

frmAbout::frmAbout(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("关于 进销存管理系统"));

  auto* picIcon = kv::forms::named<QLabel>(this, QStringLiteral("picIcon"));
  picIcon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
  picIcon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

  auto* lblTitle =
      kv::forms::named<QLabel>(this, QStringLiteral("lblTitle"), QStringLiteral("进销存系统 "));
  QFont titleFont = lblTitle->font();
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
  titleFont.setBold(true);
  lblTitle->setFont(titleFont);

  auto* lblDescription = kv::forms::named<QLabel>(this, QStringLiteral("lblDescription"),
                                                  QStringLiteral("此软件使用权属于:") + ls().curdw);
  // A long company name wraps to further lines instead of widening the window.
  lblDescription->setWordWrap(true);
  lblDescription->setMinimumWidth(280);

  auto* text = new QVBoxLayout;
  text->setSpacing(14);
  text->addWidget(lblTitle);
  text->addWidget(lblDescription);
  text->addStretch(1);
  auto* top = new QHBoxLayout;
  top->setSpacing(18);
  top->addWidget(picIcon);
  top->addLayout(text, 1);

  auto* cmdOK =
      kv::forms::named<QPushButton>(this, QStringLiteral("cmdOK"), QStringLiteral("确定"));
  cmdOK->setDefault(true);
  auto* cmdSysInfo = kv::forms::namedButton(this, "cmdSysInfo", QStringLiteral("系统信息(&S)..."));
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdSysInfo);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addLayout(buttons);

  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(20, 18, 20, 16);
  main->setSpacing(14);
  main->addLayout(top);
  auto* rule = new QVBoxLayout;
  // Without spacing the two one-pixel lines touch and read as a single rule.
  rule->setSpacing(0);
  rule->addWidget(separator(this, 0));
  rule->addWidget(separator(this, 1));
  main->addLayout(rule);
  main->addLayout(bottom);
  // The window takes the size its layout asks for and cannot be resized by the user.
  main->setSizeConstraint(QLayout::SetFixedSize);
}
