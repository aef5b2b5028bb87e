/*
 * Lets the user pick a day and passes it on through the shared ls().seldate instead of through the
 * dialog itself. The choose method writes that field and accepts; pick runs the dialog modally and
 * reads the field afterwards. The edit box only mirrors clicks on the calendar, and the date taken
 * is the calendar's selection.
 */
#include "app/shell/frmdate.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shell/loginstate.h"
#include "platform/forms/datebox.h"
#include "platform/forms/namedwidgets.h"
#include "platform/text/dates.h"

Frmdate::Frmdate(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("日期"));

  calendar_ = kv::forms::named<QCalendarWidget>(this, QStringLiteral("MonthView1"));
  calendar_->setDateRange(QDate(1753, 1, 1), QDate(9999, 12, 31));
  calendar_->setLocale(QLocale(QLocale::Chinese, QLocale::China));
  calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  // The calendar opens at the working date, whatever fallback pick was given.
  calendar_->setSelectedDate(ls().workdate);

  auto* label1 =
      kv::forms::named<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("选定日期"));
  text1_ = kv::forms::named<QLineEdit>(this, QStringLiteral("Text1"));
  auto* command1 = kv::forms::namedButton(this, "Command1", QStringLiteral("&Y 确定"));
  auto* command2 = kv::forms::namedButton(this, "Command2", QStringLiteral("&N 取消"));

  connect(calendar_, &QCalendarWidget::clicked, this,
          [this](QDate d) { text1_->setText(kv::text::dateText(d)); });
  connect(calendar_, &QCalendarWidget::activated, this, &Frmdate::choose);
  connect(command1, &QPushButton::clicked, this, &Frmdate::choose);
  connect(command2, &QPushButton::clicked, this, &QDialog::reject);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(label1);
  bottom->addWidget(text1_, 1);
  bottom->addSpacing(12);
  bottom->addWidget(command1);
  bottom->addWidget(command2);
  auto* main = new QVBoxLayout(this);
  main->addWidget(calendar_);
  main->addLayout(bottom);
  main->setSizeConstraint(QLayout::SetFixedSize);

  // Tab runs from the calendar to the two buttons and reaches the edit box last.
  setTabOrder(calendar_, command1);
  setTabOrder(command1, command2);
  setTabOrder(command2, text1_);
  calendar_->setFocus();
}

// The fallback is stored before the dialog opens, so a cancel simply leaves it there. With 5 March
// as fallback, a cancel returns 5 March and sets chosen to false, the same date a user could have
// picked; callers that must tell the two apart need chosen.
QDate Frmdate::pick(QWidget* parent, const std::optional<QDate>& fallback, bool* chosen) {
  if (fallback) ls().seldate = *fallback;
  Frmdate picker(parent);
  const bool accepted = picker.exec() == QDialog::Accepted;
  if (chosen) *chosen = accepted;
  return ls().seldate;
}

void installDatePicker() {
  // The lambda captures nothing, so it can stay installed without depending on the life of any
  // window.
  kv::forms::setDatePicker([](QWidget* parent, const std::optional<QDate>& fallback) {
    kv::forms::PickedDate picked;
    picked.date = Frmdate::pick(parent, fallback, &picked.chosen);
    return picked;
  });
}

void Frmdate::choose() {
  // Must be set before accept, since pick returns this field once the dialog ends.
  ls().seldate = calendar_->selectedDate();
  accept();
}
