/*
 * Shows the twelve function areas of one user as check boxes and writes them back. fill loads the
 * name and the stored rights, the boxes hold the changes, and save passes all twelve states to
 * shell::UserAdmin. Caption colours follow the ticks through each box's toggled signal.
 */
#include "app/shell/frmright.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shell/loginstate.h"
#include "app/shell/rights.h"
#include "app/shell/useradmin.h"
#include "platform/forms/dialogbuttons.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"

namespace {

// Sets both palette roles, since it depends on the widget style which of them draws the caption.
void setCaptionColor(QCheckBox* box, const QColor& c) {
  QPalette p = box->palette();
  p.setColor(QPalette::WindowText, c);
  p.setColor(QPalette::ButtonText, c);
  box->setPalette(p);
}

}  // namespace

QColor Frmright::tickedColor() { return QColor(255, 0, 255); }
QColor Frmright::untickedColor() { return QColor(0, 0, 128); }
QColor Frmright::highlightColor() { return QColor(0, 120, 215); }

Frmright::Frmright(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QStringLiteral("用户权限设置"));

  auto* label =
      kv::forms::named<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("用户姓名："));
  text1_ = kv::forms::named<QLineEdit>(this, QStringLiteral("Text1"));
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(label);
  text1_->setMinimumWidth(140);
  nameRow->addWidget(text1_, 1);

  auto* picture1 = kv::forms::named<QFrame>(this, QStringLiteral("Picture1"));
  picture1->setFrameShape(QFrame::StyledPanel);
  auto* areas = new QVBoxLayout(picture1);
  areas->setContentsMargins(16, 10, 16, 10);
  areas->setSpacing(6);
  for (int i = 0; i < 12; ++i) {
    // The index i links the box, its caption in kRightAreas and its slot in the Rights array, so
    // the three must keep the same order.
    check_[i] = kv::forms::named<QCheckBox>(picture1, QStringLiteral("Check1_%1").arg(i),
                                            shell::kRightAreas.at(i));
    setCaptionColor(check_[i], i >= 1 && i <= 7 ? highlightColor() : untickedColor());
    // toggled fires only on a real change. When fill unticks a box that is already unticked,
    // nothing is emitted, and box 3, for example, keeps its highlight colour. The box pointer is
    // captured by value because i changes with the loop.
    connect(check_[i], &QCheckBox::toggled, this, [box = check_[i]](bool on) {
      setCaptionColor(box, on ? tickedColor() : untickedColor());
    });
    areas->addWidget(check_[i]);
  }

  const kv::forms::DialogButtons buttons =
      kv::forms::makeDialogButtons(this, QStringLiteral("&Y 确定"), QStringLiteral("&N 取消"));
  connect(buttons.ok, &QPushButton::clicked, this, &Frmright::save);

  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(20, 16, 20, 16);
  main->setSpacing(12);
  main->addLayout(nameRow);
  main->addWidget(picture1);
  main->addLayout(buttons.row);
  main->setSizeConstraint(QLayout::SetFixedSize);
}

// Must run before save, which takes the user's name from the box filled here.
void Frmright::fill(const QString& name) {
  text1_->setText(name);
  const shell::UserAdmin::Rights stored = shell::UserAdmin(*ls().sysdb).rights(name);
  // A box whose state changes here is recoloured through its toggled handler, so no colour is set
  // directly.
  for (int i = 0; i < 12; ++i) check_[i]->setChecked(stored[static_cast<size_t>(i)]);
}

void Frmright::save() {
  shell::UserAdmin::Rights rights{};
  for (int i = 0; i < 12; ++i) rights[static_cast<size_t>(i)] = check_[i]->isChecked();
  // The name is read from Text1 at this moment, so the text then in the box decides whose rights
  // are written.
  const shell::UserAdmin::Result result =
      shell::UserAdmin(*ls().sysdb).saveRights(text1_->text(), rights);
  if (!result) {
    kv::forms::ShowMsg(result.message, QString());
    return;
  }
  close();
}
