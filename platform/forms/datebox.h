#pragma once
// The date boxes of the query windows: reading a box, and the button beside it that shows the
// program's date picker and writes the date into the box.
#include <QDate>
#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;
class QWidget;

namespace kv::forms {

// What the date picker gives: the date it leaves behind, and whether the user chose one.
struct PickedDate {
  QDate date;
  bool chosen = false;
};
// The program's date picker, shown modally over parent.
// fallback: the date it leaves when closed without a choice; nullopt: the date it left last.
using DatePicker = std::function<PickedDate(QWidget* parent, const std::optional<QDate>& fallback)>;
// Installed by the program; without one, a date button leaves its box as it is.
void setDatePicker(DatePicker picker);

// date := the date in box, nullopt for a blank box. A text that is no date gives the message
// "请输入正确的日期！", takes the focus and gives false (date untouched).
bool readDateBox(QLineEdit* box, std::optional<QDate>& date);
// The message of a date box that holds no date; the box takes the focus.
void refuseDate(QWidget* box);

struct DateButtonRule {
  // The date the picker leaves when closed without a choice; empty: the one it left last.
  std::function<std::optional<QDate>()> fallback;
  // A picker closed without a choice writes nothing: the box, and the date the picker left
  // last, stay as they were.
  bool cancelKeepsBox = false;
  // Where the focus goes after the picker, when given.
  QWidget* focusAfter = nullptr;
};

// The rule of a button that writes a chosen date only (focus to focusAfter, when given).
DateButtonRule choiceOnly(QWidget* focusAfter = nullptr);

// The button shows the date picker over its window and writes the date it leaves into box.
void connectDateButton(QPushButton* button, QLineEdit* box, DateButtonRule rule = {});

}  // namespace kv::forms
