/*
 * Edits a single database row through a table that pairs each text box with a column. The
 * constructor builds the boxes from that table and stores the column name on each box as a
 * property; load and save both go through that property, so they cannot disagree about which box
 * belongs to which column. Typing enables the confirm button, and a successful save closes the
 * window.
 */
#include "app/shell/frmdw.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shell/loginstate.h"
#include "platform/db/recordset.h"
#include "platform/forms/enterfilter.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"

namespace {

const QString kQuery = QStringLiteral(" select * from usedw ");

// Describes one box: the column it is bound to, its caption and its width. The position in kFields
// is also the grid row and the number in the widget names.
struct Field {
  const char* name;
  const char* label;
  int width;  // 0: as wide as the window allows
};
// Box 0, the company code, is kept with the record but not shown.
const Field kFields[] = {{"dwbm", "单位编码：", 0},
                         {"dwname", "单位名称：", 0},
                         {"dwadree", "单位地址：", 0},
                         {"tel", "电话：", 200},
                         {"fax", "传真：", 200}};

QString dataField(const QLineEdit* box) { return box->property("DataField").toString(); }

}  // namespace

Frmdw::Frmdw(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("单位基本情况"));

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(10);
  // The bound must match the number of entries in kFields.
  for (int i = 0; i < 5; ++i) {
    auto* label = kv::forms::named<QLabel>(this, QStringLiteral("Label1_%1").arg(i),
                                           QString::fromUtf8(kFields[i].label));
    auto* box = kv::forms::named<QLineEdit>(this, QStringLiteral("Text1_%1").arg(i));
    box->setProperty("DataField", QString::fromLatin1(kFields[i].name));
    if (kFields[i].width) box->setFixedWidth(kFields[i].width);
    grid->addWidget(label, i, 0, Qt::AlignRight | Qt::AlignVCenter);
    // A box of fixed width sits at the left of its cell, so the 200 wide telephone box leaves the
    // rest of the 360 wide column free. An empty alignment lets the others fill the cell.
    grid->addWidget(box, i, 1, kFields[i].width ? Qt::AlignLeft : Qt::Alignment());
    // Hidden, but still added to boxes_, so the code is loaded and written back with the rest.
    if (i == 0) {
      label->hide();
      box->hide();
    }
    boxes_ << box;
    kv::forms::installEnterMovesOn(box);
  }
  grid->setColumnMinimumWidth(1, 360);

  command1_ = kv::forms::namedButton(this, "Command1", QStringLiteral("&Y 确定"));
  auto* command2 = kv::forms::namedButton(this, "Command2", QStringLiteral("&N 取消"));
  connect(command1_, &QPushButton::clicked, this, &Frmdw::save);
  connect(command2, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(command1_);
  buttons->addWidget(command2);
  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(24, 20, 24, 16);
  main->setSpacing(18);
  main->addLayout(grid);
  main->addLayout(buttons);
  main->setSizeConstraint(QLayout::SetFixedSize);

  // Connected before load, whose setText calls therefore enable the button; that is why it is
  // disabled again after load.
  for (QLineEdit* box : boxes_)
    connect(box, &QLineEdit::textChanged, command1_, [this] { command1_->setEnabled(true); });
  load();
  command1_->setEnabled(false);  // what the first activation would do anyway
}

bool Frmdw::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) command1_->setEnabled(false);
  return QDialog::event(e);
}

void Frmdw::load() {
  auto rs = ls().sysdb->openRecordset(kQuery);
  // With an empty table the boxes stay blank, and save will add the first row.
  if (rs.eof()) return;
  for (QLineEdit* box : boxes_) box->setText(rs.value(dataField(box)).toString());
}

void Frmdw::save() {
  try {
    // The table is read again at saving time, so the choice between adding and editing rests on
    // what it holds now, not on what load found.
    auto rs = ls().sysdb->openRecordset(kQuery);
    if (rs.eof()) {
      rs.addNew();
    } else {
      rs.moveFirst();
      rs.edit();
    }
    for (QLineEdit* box : boxes_) rs.setValue(dataField(box), box->text());
    rs.update();
  } catch (const kv::db::Error& e) {
    // The boxes keep what was typed, so the user can try again.
    kv::forms::ShowMsg(e.text(), QString());
    return;
  }
  accept();
}
