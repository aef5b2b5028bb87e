#pragma once
// Gandry, the picker's edit box: a line edit that reports keys with the key codes and shift
// masks hosts of the picker know (a host may change or cancel a key in the event), refuses
// the characters it is told to, and tells changes, double clicks and focus.
#include <QLineEdit>

namespace codepicker {

class Gandry : public QLineEdit {
  Q_OBJECT
 public:
  explicit Gandry(QWidget* parent = nullptr);

  // The edit kind: 0 plain, 1 text, 4 double, 5 date.
  int kind() const { return kind_; }
  void setKind(int k) { kind_ = k; }
  // Characters a key press may not enter.
  QString badString() const { return badString_; }
  void setBadString(const QString& s) { badString_ = s; }
  int pointNum() const { return pointNum_; }
  void setPointNum(int n) { pointNum_ = n; }
  // The password character; empty shows the text as it is.
  QString passwordChar() const { return passwordChar_; }
  void setPasswordChar(const QString& c);
  // A number written into the box.
  void setNumber(double v);

  // The key code of a key event (letters and digits as their upper-case characters, the
  // keypad digits 96 to 105, F1 112 ...), 0 for a key without one.
  static int keyCodeOf(const QKeyEvent& e);
  // The shift mask of a key event: 1 Shift, 2 Ctrl, 4 Alt.
  static int shiftOf(const QKeyEvent& e);

 signals:
  void Change();
  void DblClick();
  void GotFocus();
  void KeyDown(int& KeyCode, int& Shift);
  void KeyPress(int& KeyAscii);
  void KeyUp(int& KeyCode, int& Shift);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;

 private:
  int kind_ = 0;
  int pointNum_ = 2;
  QString badString_;
  QString passwordChar_;
};

}  // namespace codepicker
