/*
 * Builds the daily settlement window and fills it with one day's sales, cash and credit amounts.
 * The constructor only creates and lays out the widgets, leaving the date line, the time line and
 * the amounts empty. showDaily then calls fill with the main database, the working date and the
 * clock's time, and opens the dialog only when that succeeds. A database error thrown out of fill
 * ends in a message there, so the window never appears without its figures.
 */
#include "app/counter/frmjs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/counter/settlement.h"
#include "app/shell/loginstate.h"
#include "platform/db/error.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/printing/windowimageprint.h"
#include "platform/system/services.h"

namespace {

// A read-only amount box: blue, bold 15 pt.
QLineEdit* makeAmountBox(QWidget* owner, const char* name) {
  auto* box = kv::forms::named<QLineEdit>(owner, QString::fromLatin1(name));
  box->setReadOnly(true);
  QFont f = box->font();
  f.setPointSize(15);
  f.setBold(true);
  box->setFont(f);
  box->setStyleSheet(QStringLiteral("color: blue;"));
  // Measured after setFont, so the minimum holds thirteen characters of the bold 15 pt font rather
  // than of the default one.
  box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("0000000000.00")) + 12);
  return box;
}

}  // namespace

Frmjs::Frmjs(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Frmjs"));
  setWindowTitle(QStringLiteral("零售日结算"));

  QLabel* label1 = kv::forms::namedLabel(this, "Label1", QStringLiteral("营业额日结算"));
  kv::forms::makeTitle(label1, 16);
  label2_ = kv::forms::namedLabel(this, "Label2", QString());
  label7_ = kv::forms::namedLabel(this, "Label7", QString());

  QLabel* label4 = kv::forms::namedLabel(this, "Label4", QStringLiteral("销售金额："));
  QLabel* label5 = kv::forms::namedLabel(this, "Label5", QStringLiteral("已收现金："));
  QLabel* label6 = kv::forms::namedLabel(this, "Label6", QStringLiteral("欠单总额："));
  text2_ = makeAmountBox(this, "Text2");
  text3_ = makeAmountBox(this, "Text3");
  text4_ = makeAmountBox(this, "Text4");

  auto* command1 =
      kv::forms::named<QPushButton>(this, QStringLiteral("Command1"), QStringLiteral("&Y 确定"));
  auto* command2 = kv::forms::namedButton(this, "Command2", QStringLiteral("&P 打印"));
  connect(command1, &QPushButton::clicked, this, &QDialog::accept);
  connect(command2, &QPushButton::clicked, this, [this] { printImage(); });

  auto* amounts = new QGridLayout;
  amounts->setVerticalSpacing(10);
  // The array order is the order on screen: sales in grid row 0, cash in row 1, credit in row 2.
  const struct {
    QLabel* label;
    QLineEdit* box;
  } rows[] = {{label4, text2_}, {label5, text3_}, {label6, text4_}};
  int r = 0;
  for (const auto& row : rows) {
    row.label->setStyleSheet(QStringLiteral("color: red;"));
    amounts->addWidget(row.label, r, 0);
    amounts->addWidget(row.box, r, 1);
    ++r;
  }
  auto* buttons = new QVBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(command1);
  buttons->addWidget(command2);
  buttons->addStretch(1);
  auto* body = new QHBoxLayout;
  body->addLayout(amounts, 1);
  body->addSpacing(16);
  body->addLayout(buttons);

  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(18, 14, 18, 18);
  main->addWidget(label1);
  main->addSpacing(6);
  main->addWidget(label2_);
  main->addWidget(label7_);
  main->addSpacing(8);
  main->addLayout(body);
  // The layout keeps the dialog at its size hint, so the window still adapts when fill puts text
  // into the two labels that are empty here.
  main->setSizeConstraint(QLayout::SetFixedSize);
  command1->setFocus();
}

bool Frmjs::showDaily(QWidget* parent) {
  // The dialog lives on the stack and is gone when this function returns, so it must not be made
  // to delete itself on close.
  Frmjs window(parent);
  try {
    // Must come before exec, which blocks until the window is closed. The date is the login
    // state's working date while the time comes from the clock, so the two need not belong to the
    // same day.
    window.fill(*ls().maindb, ls().workdate, kv::sys::clock().now().time());
  } catch (const kv::db::Error& e) {
    kv::forms::ShowMsg(e.text(), QStringLiteral("错误信息"));
    return false;
  }
  window.exec();
  // True says that the window was shown, however the user closed it.
  return true;
}

void Frmjs::fill(kv::db::Database& db, const QDate& day, const QTime& now) {
  // Read before any widget is touched: if this throws, the labels and boxes keep what they had.
  const counter::DailySettlement takings = counter::dailySettlement(db, day);
  label2_->setText(counter::settlementDateLabel(day));
  label7_->setText(counter::settlementTimeLabel(now));
  text2_->setText(takings.salesText());
  text4_->setText(takings.creditText());
  text3_->setText(takings.cashText());
}

bool Frmjs::printImage() { return kv::print::printWindowImage(*this, windowTitle()); }
