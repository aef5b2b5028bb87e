#pragma once
// The picker's small calculator: a dialog with a display, the digits and the four operations.
#include <QDialog>
#include <optional>

class QLineEdit;

namespace codepicker {

class Calculator : public QDialog {
  Q_OBJECT
 public:
  explicit Calculator(QWidget* parent = nullptr);
  // The number shown, after finishing a pending operation.
  double result();
  // Enters one key as the buttons do: a digit, ".", "+", "-", "*", "/", "=", "C".
  void press(const QString& key);

 private:
  void finishPending();
  QLineEdit* display_;
  double stored_ = 0;
  QString pending_;
  bool fresh_ = true;
};

}  // namespace codepicker
