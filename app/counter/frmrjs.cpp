/*
 * Totals the sales between two dates and shows the sum in a read-only box. The constructor sets
 * both dates to the working date but computes nothing; the total appears when settle runs. settle
 * reads the dates back from the text of the boxes, so typed and picked dates take the same path.
 * It checks both before it touches the database, and reports every failure itself with a message.
 */
#include "app/counter/frmrjs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "app/counter/settlement.h"
#include "app/counter/storedslips.h"
#include "app/shell/frmdate.h"
#include "app/shell/loginstate.h"
#include "platform/db/error.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/printing/windowimageprint.h"
#include "platform/system/services.h"
#include "platform/text/dates.h"

namespace {

QLineEdit* makeDateBox(QWidget* owner, const char* name) {
  auto* box = kv::forms::named<QLineEdit>(owner, QString::fromLatin1(name));
  // Sized for a date of ten characters such as 0000-00-00, whatever the font.
  box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00")) + 16);
  return box;
}

}  // namespace

Frmrjs::Frmrjs(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Frmrjs"));
  setWindowTitle(QStringLiteral("销售额结表"));

  QLabel* label1 = kv::forms::namedLabel(this, "Label1", QStringLiteral("销售额结算表"));
  kv::forms::makeTitle(label1, 16);

  QLabel* label2 = kv::forms::namedLabel(this, "Label2", QStringLiteral("结算日期："));
  text1_ = makeDateBox(this, "Text1");
  QPushButton* command3 = kv::forms::namedButton(this, "Command3", QStringLiteral("??"));
  QLabel* label6 = kv::forms::namedLabel(this, "Label6", QStringLiteral("--"));
  text7_ = makeDateBox(this, "Text7");
  QPushButton* command5 = kv::forms::namedButton(this, "Command5", QStringLiteral("??"));
  for (QPushButton* b : {command3, command5})
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("??")) + 16);

  QPushButton* command4 = kv::forms::namedButton(this, "Command4", QStringLiteral("&J  结算"));
  QLabel* label3 = kv::forms::namedLabel(this, "Label3", QStringLiteral("总销售金额："));
  text2_ = kv::forms::named<QLineEdit>(this, QStringLiteral("Text2"));
  text2_->setReadOnly(true);
  QFont amount = text2_->font();
  amount.setPointSize(12);
  amount.setBold(true);
  text2_->setFont(amount);
  QPushButton* command1 = kv::forms::namedButton(this, "Command1", QStringLiteral("&P 打印"));
  QPushButton* command2 = kv::forms::namedButton(this, "Command2", QStringLiteral("&Q 退出"));

  connect(command3, &QPushButton::clicked, this, [this] { pickDate(text1_); });
  connect(command5, &QPushButton::clicked, this, [this] { pickDate(text7_); });
  // The result of settle is dropped here because it has already told the user what went wrong.
  connect(command4, &QPushButton::clicked, this, [this] { settle(); });
  connect(command1, &QPushButton::clicked, this, [this] { printImage(); });
  connect(command2, &QPushButton::clicked, this, &QWidget::close);

  auto* dates = new QHBoxLayout;
  dates->addWidget(label2);
  dates->addWidget(text1_, 1);
  dates->addWidget(command3);
  dates->addWidget(label6);
  dates->addWidget(text7_, 1);
  dates->addWidget(command5);
  dates->addSpacing(12);
  dates->addWidget(command4);

  auto* total = new QHBoxLayout;
  total->addWidget(label3);
  total->addWidget(text2_, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(command1);
  buttons->addWidget(command2);

  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(18, 14, 18, 14);
  main->setSpacing(12);
  main->addWidget(label1);
  main->addLayout(dates);
  main->addLayout(total);
  main->addLayout(buttons);
  // Keeps the window at the size its layout asks for, so the user cannot resize it.
  main->setSizeConstraint(QLayout::SetFixedSize);

  // Load: both dates on the working date.
  const QString workdate = kv::text::dateText(ls().workdate);
  // With both bounds on one day, settling straight after opening gives the total of the working
  // date alone, as both ends are included.
  text1_->setText(workdate);
  text7_->setText(workdate);
}

void Frmrjs::pickDate(QLineEdit* box) {
  // The picker starts from the clock's date, not from the date in the box, and its result replaces
  // the box's text in every case.
  box->setText(kv::text::dateText(Frmdate::pick(this, kv::sys::clock().today())));
  box->setFocus();
}

// Works in two stages: first both boxes are read and checked, then the query runs with the two
// dates. False means that a message has been shown and no new total stands in Text2.
bool Frmrjs::settle() {
  QDate bounds[2];
  QLineEdit* boxes[2] = {text1_, text7_};
  for (int i = 0; i < 2; ++i) {
    // Text that is no date comes back as an invalid QDate, which is the only test made on it.
    bounds[i] = kv::text::readDate(boxes[i]->text());
    if (!bounds[i].isValid()) {
      text2_->clear();  // no total stands for dates that are none
      kv::forms::ShowMsg(QStringLiteral("请输入正确的日期！"), kv::forms::kSystemTitle);
      // Focus and selection go to the first box that fails, so the next key typed replaces the
      // wrong date. The second box is not looked at until the first one is right.
      boxes[i]->setFocus();
      boxes[i]->selectAll();
      return false;
    }
  }
  // Replaces the total of an earlier period before the query starts. If periodSalesText throws,
  // its setText is never reached and the box stays at 0 instead of showing a sum that belongs to
  // other dates.
  text2_->setText(QStringLiteral("0"));
  try {
    text2_->setText(counter::periodSalesText(*ls().maindb, bounds[0], bounds[1]));
  } catch (const kv::db::Error& e) {
    kv::forms::ShowMsg(e.text(), QStringLiteral("错误信息"));
    return false;
  }
  return true;
}

// Prints the window as it stands, dates and total included; it does not settle first.
bool Frmrjs::printImage() { return kv::print::printWindowImage(*this, windowTitle()); }
