#pragma once
// The date picker: a month calendar that opens at the working date. A chosen date (double
// click or 确定) is left in seldate; closing without a choice leaves seldate as it was.
#include <QDate>
#include <QDialog>
#include <optional>

class QCalendarWidget;
class QLineEdit;

class Frmdate : public QDialog {
  Q_OBJECT
 public:
  explicit Frmdate(QWidget* parent = nullptr);

  // The picker shown modally over parent, as every date button shows it:
  // seldate := fallback when given (what a close without a choice leaves), then the date
  // seldate holds when the picker has closed; chosen, when given, tells whether a date was
  // chosen.
  static QDate pick(QWidget* parent, const std::optional<QDate>& fallback, bool* chosen = nullptr);

 private:
  void choose();  // seldate := the selected date, then close

  QCalendarWidget* calendar_ = nullptr;
  QLineEdit* text1_ = nullptr;
};

// Makes Frmdate::pick the date picker of the query windows' date buttons.
void installDatePicker();
