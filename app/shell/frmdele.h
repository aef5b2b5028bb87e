#pragma once
// The purge window: takes a cut-off date and purges the history up to it from the main
// database (see purge.h).
#include <QDialog>

class QLineEdit;

class Frmdele : public QDialog {
  Q_OBJECT
 public:
  explicit Frmdele(QWidget* parent = nullptr);

 private:
  void pickDate();  // >>
  void start();     // 确定

  QLineEdit* text1_ = nullptr;  // the cut-off date
};
