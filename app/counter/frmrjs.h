#pragma once
// The period settlement (销售额结表): the sales amount of the slips dated between two days, both
// included. It opens with both dates on the working date; "??" beside a date box picks a date;
// 结算 totals; 打印 prints the window's picture; 退出 closes it.
#include <QWidget>

class QLineEdit;

class Frmrjs : public QWidget {
  Q_OBJECT
 public:
  explicit Frmrjs(QWidget* parent = nullptr);

  // 结算: the total of the period into Text2. A date box that holds no date is refused with a
  // message and an empty total (false), as is a database failure.
  bool settle();
  // 打印: the window's picture on the default printer; false after a printer error (shown).
  bool printImage();

 private:
  // A date picker button: the picker opens with today's date chosen; the box gets its result.
  void pickDate(QLineEdit* box);

  QLineEdit* text1_ = nullptr;
  QLineEdit* text7_ = nullptr;
  QLineEdit* text2_ = nullptr;
};
