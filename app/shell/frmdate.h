#pragma once
// The date picker: a month calendar that opens at the working date. A chosen date (double
// click or 确定) is left in seldate; closing without a choice leaves seldate as it was.
#include <QDialog>

class QCalendarWidget;
class QLineEdit;

class Frmdate : public QDialog {
  Q_OBJECT
 public:
  explicit Frmdate(QWidget* parent = nullptr);

 private:
  void choose();  // seldate := the selected date, then close

  QCalendarWidget* calendar_ = nullptr;
  QLineEdit* text1_ = nullptr;
};
