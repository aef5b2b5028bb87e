/*
 * Reads dates typed into boxes and lets a button fill a box from the one picker installed for the
 * program. The picker is looked up at each click, so it may be installed after the buttons are
 * connected.
 */
#include "platform/forms/datebox.h"

#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "platform/forms/prompter.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

namespace kv::forms {

namespace {

DatePicker& datePicker() {
  static DatePicker picker;
  return picker;
}

}  // namespace

void setDatePicker(DatePicker picker) { datePicker() = std::move(picker); }

void refuseDate(QWidget* box) {
  ShowMsg(QStringLiteral("请输入正确的日期！"), kSystemTitle);
  box->setFocus();
}

bool readDateBox(QLineEdit* box, std::optional<QDate>& date) {
  if (kv::text::Trim(box->text()).isEmpty()) {
    date.reset();
    return true;
  }
  const QDate d = kv::text::readDate(box->text());
  if (!d.isValid()) {
    refuseDate(box);
    return false;
  }
  date = d;
  return true;
}

DateButtonRule choiceOnly(QWidget* focusAfter) {
  DateButtonRule rule;
  rule.cancelKeepsBox = true;
  rule.focusAfter = focusAfter;
  return rule;
}

void connectDateButton(QPushButton* button, QLineEdit* box, DateButtonRule rule) {
  // With box as the context object, the connection ends when the box is destroyed.
  QObject::connect(button, &QPushButton::clicked, box, [button, box, rule] {
    if (!datePicker()) return;
    // Worked out at the click, so the fallback can follow what the window holds by then.
    const std::optional<QDate> fallback =
        rule.cancelKeepsBox || !rule.fallback ? std::nullopt : rule.fallback();
    const PickedDate picked = datePicker()(button->window(), fallback);
    // Closing without a choice still writes the date left behind, unless cancelKeepsBox is set.
    if (picked.chosen || !rule.cancelKeepsBox) box->setText(kv::text::dateText(picked.date));
    if (rule.focusAfter) rule.focusAfter->setFocus();
  });
}

}  // namespace kv::forms
