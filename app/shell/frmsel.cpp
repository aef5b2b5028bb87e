/*
 * Edits the three option flags of the login state through check boxes. The boxes are filled when
 * the window is built, and captions, boxes, flags and saved values share one index order, with
 * flag() tying box i to its flag. Confirming writes to the database first and changes the flags in
 * memory only after that succeeded.
 */
#include "app/shell/frmsel.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shell/frmmain.h"
#include "app/shell/loginstate.h"
#include "app/shell/useradmin.h"
#include "platform/forms/dialogbuttons.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/forms/windowregistry.h"

namespace {

const char* const kCaptions[3] = {"是否需要开单价", "是否需要折扣", "是否提示客户上次交易价格"};

// The flags in the order of the boxes.
int* flag(int i) {
  // The pointers lead into the current login state, so they are fetched anew on each call; one
  // kept across resetLoginState() would dangle.
  shell::LoginState& s = ls();
  int* flags[3] = {&s.optkdj, &s.optzk, &s.optscj};
  return flags[i];
}

}  // namespace

Frmsel::Frmsel(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QStringLiteral("选项"));

  auto* frame1 = kv::forms::named<QFrame>(this, QStringLiteral("Frame1"));
  frame1->setFrameShape(QFrame::StyledPanel);
  auto* boxes = new QVBoxLayout(frame1);
  boxes->setContentsMargins(20, 14, 20, 14);
  boxes->setSpacing(12);
  for (int i = 0; i < 3; ++i) {
    check_[i] = kv::forms::named<QCheckBox>(frame1, QStringLiteral("Check1_%1").arg(i),
                                            QString::fromUtf8(kCaptions[i]));
    // Only the value 1 ticks a box. A flag of 2 would show as off and be saved as 0 unless the
    // user ticks it.
    check_[i]->setChecked(*flag(i) == 1);
    boxes->addWidget(check_[i]);
  }

  const kv::forms::DialogButtons buttons =
      kv::forms::makeDialogButtons(this, QStringLiteral("&Y 确定"), QStringLiteral("N 取消"));
  connect(buttons.ok, &QPushButton::clicked, this, &Frmsel::confirm);

  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(20, 16, 20, 16);
  main->setSpacing(14);
  main->addWidget(frame1);
  main->addLayout(buttons.row);
  main->setSizeConstraint(QLayout::SetFixedSize);
}

void Frmsel::confirm() {
  shell::UserAdmin::Options values{};
  for (int i = 0; i < 3; ++i) values[static_cast<size_t>(i)] = check_[i]->isChecked() ? 1 : 0;
  const shell::UserAdmin::Result result = shell::UserAdmin(*ls().sysdb).saveOptions(values);
  if (!result) {  // nothing was written; the flags and the boxes stay as they are
    kv::forms::ShowMsg(result.message, QString());
    return;
  }
  for (int i = 0; i < 3; ++i) *flag(i) = values[static_cast<size_t>(i)];
  // A loaded main window takes over the new price option at once.
  if (kv::forms::isLoaded<frmmain>())
    kv::forms::defaultInstance<frmmain>().setInvoicedPriceQueryEnabled(ls().optkdj != 0);
  close();
}
