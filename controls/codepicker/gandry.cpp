/*
 * A line edit that reports keys as numeric codes with a shift mask before the edit acts on them. A
 * key press raises KeyDown, then KeyPress if it carries a character, and only then reaches
 * QLineEdit. Handlers may change the code or character, and the result is read right after the
 * emit, so they must be connected directly.
 */
#include "controls/codepicker/gandry.h"

#include <QKeyEvent>

namespace codepicker {

Gandry::Gandry(QWidget* parent) : QLineEdit(parent) {
  // textChanged also fires for changes made by code, so setNumber() raises Change when the text
  // differs.
  connect(this, &QLineEdit::textChanged, this, [this] { emit Change(); });
}

void Gandry::setPasswordChar(const QString& c) {
  // Only the first character is kept; an empty string turns masking off.
  passwordChar_ = c.left(1);
  setEchoMode(passwordChar_.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
}

void Gandry::setNumber(double v) { setText(QString::number(v, 'g', 15)); }

int Gandry::keyCodeOf(const QKeyEvent& e) {
  const int k = e.key();
  if (k >= Qt::Key_0 && k <= Qt::Key_9)
    return (e.modifiers() & Qt::KeypadModifier) ? 96 + (k - Qt::Key_0) : k;
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;
  // F5 gives 112 + 4 = 116.
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return 112 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
      return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Shift:
      return 16;
    case Qt::Key_Control:
      return 17;
    case Qt::Key_Alt:
      return 18;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return 33;
    case Qt::Key_PageDown:
      return 34;
    case Qt::Key_End:
      return 35;
    case Qt::Key_Home:
      return 36;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Insert:
      return 45;
    case Qt::Key_Delete:
      return 46;
    case Qt::Key_Period:
      return (e.modifiers() & Qt::KeypadModifier) ? 110 : 190;
    case Qt::Key_Minus:
      return (e.modifiers() & Qt::KeypadModifier) ? 109 : 189;
    default:
      // For 0 neither KeyDown nor KeyUp is raised, though a character still raises KeyPress.
      return 0;
  }
}

// Shift and Control together give 1 + 2 = 3.
int Gandry::shiftOf(const QKeyEvent& e) {
  int mask = 0;
  if (e.modifiers() & Qt::ShiftModifier) mask |= 1;
  if (e.modifiers() & Qt::ControlModifier) mask |= 2;
  if (e.modifiers() & Qt::AltModifier) mask |= 4;
  return mask;
}

void Gandry::keyPressEvent(QKeyEvent* e) {
  int code = keyCodeOf(*e);
  int shift = shiftOf(*e);
  const QString typed = e->text();
  // Backspace and Return count as characters, so KeyPress can cancel them as well.
  const bool character =
      typed.size() == 1 && (typed[0].isPrint() || typed[0] == '\b' || typed[0] == '\r');
  if (code != 0) {
    emit KeyDown(code, shift);
    // A cancelled key does nothing more; whether a character goes in is KeyPress's to say.
    if (code == 0 && !character) return;
  }
  if (character) {
    int ascii = typed[0].unicode();
    emit KeyPress(ascii);
    if (ascii == 0) return;
    const QChar ch(ascii);
    // Tested after KeyPress, so a character put in by a handler is checked too.
    if (ch.isPrint() && badString_.contains(ch)) return;
    // The event still carries the typed character, so a replacement is inserted here instead of
    // passing the event on.
    if (ascii != typed[0].unicode() && ch.isPrint()) {
      insert(QString(ch));
      return;
    }
  }
  QLineEdit::keyPressEvent(e);
}

void Gandry::keyReleaseEvent(QKeyEvent* e) {
  int code = keyCodeOf(*e);
  int shift = shiftOf(*e);
  if (code != 0) emit KeyUp(code, shift);
  QLineEdit::keyReleaseEvent(e);
}

void Gandry::mouseDoubleClickEvent(QMouseEvent* e) {
  // The base class goes first, so its word selection is in place when DblClick handlers run.
  QLineEdit::mouseDoubleClickEvent(e);
  emit DblClick();
}

void Gandry::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  emit GotFocus();
}

}  // namespace codepicker
