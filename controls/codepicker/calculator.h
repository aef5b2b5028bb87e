#pragma once
// The picker's small calculator: a dialog with a display, the digits and the four operations,
// worked by its buttons or by typing. Enter (or OK) hands the result over; a division by zero
// or a result too large for a number is shown and hands nothing over.
#include <QDialog>
#include <optional>

class QLineEdit;

namespace codepicker {

class Calculator : public QDialog {
  Q_OBJECT
 public:
  explicit Calculator(QWidget* parent = nullptr);
  // The number shown, after finishing a pending operation; nothing after a division by zero
  // or an overflow.
  std::optional<double> result();
  // Enters one key as the buttons do: a digit, ".", "+", "-", "*", "/", "=", "C", or "Back"
  // (Backspace: the last digit typed goes).
  void press(const QString& key);
  // Finishes the calculation and closes with its result; stays open on a division by zero.
  void accept() override;

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void finishPending();
  // Shows the message in place of a number; only a new number or C goes on from it.
  void fail(const QString& message);
  QLineEdit* display_;
  double stored_ = 0;
  QString pending_;
  bool fresh_ = true;
  bool failed_ = false;
};

}  // namespace codepicker
