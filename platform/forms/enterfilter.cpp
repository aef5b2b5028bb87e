/*
 * Handles a plain Enter in two ways: an application-wide filter clicks the focused push or tool
 * button, and a shared filter on single boxes sends the focus along the window's focus chain.
 * Filters on the application run before those on the receiving object, so a button's Enter is
 * taken before the button itself sees it. Both filter objects are made on first use as children of
 * the application object.
 */
#include "platform/forms/enterfilter.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace kv::forms {

namespace {

// A widget with a focus proxy hands its focus on, so whether it takes Tab is decided by the last
// proxy in the chain.
QWidget* deepestFocusProxy(QWidget* w) {
  while (QWidget* p = w->focusProxy()) w = p;
  return w;
}

// Whether a and b are the same control or parts of one (a box and its inner edit line).
bool related(const QWidget* a, const QWidget* b) {
  return a == b || a->isAncestorOf(b) || b->isAncestorOf(a);
}

bool isEnterKey(const QKeyEvent& e) {
  const bool enter = e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter;
  // Shift and the keypad modifier are not listed, so Shift+Enter and the keypad's Enter count as
  // plain Enter.
  const auto blocking = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  return enter && !(e.modifiers() & blocking);
}

// Watches the key presses of the whole application for Enter on a focused button.
class EnterPressesButtonFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || !button->hasFocus() || !button->isEnabled()) return false;
    if (!qobject_cast<QPushButton*>(button) && !qobject_cast<QToolButton*>(button)) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!isEnterKey(*key)) return false;
    if (!key->isAutoRepeat()) button->click();  // a held key presses once
    // Repeats are consumed too, so a held Enter does not go on to a dialog's default button.
    return true;
  }
};

}  // namespace

void installEnterPressesButtons() {
  // The application object deletes the filter as its child; the QPointer then turns null instead
  // of dangling.
  static QPointer<EnterPressesButtonFilter> filter;
  if (filter) return;
  filter = new EnterPressesButtonFilter(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(filter);
}

EnterMovesOnFilter& EnterMovesOnFilter::instance() {
  static QPointer<EnterMovesOnFilter> filter;
  if (!filter) filter = new EnterMovesOnFilter(QCoreApplication::instance());
  return *filter;
}

bool EnterMovesOnFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  if (!isEnterKey(*static_cast<QKeyEvent*>(event))) return false;
  // The result is not used: Enter is consumed even when there is no next control, and so does not
  // press a default button.
  focusNextControl(static_cast<QWidget*>(watched));
  return true;
}

bool focusNextControl(QWidget* from) {
  QWidget* top = from->window();
  QWidget* current = top->focusWidget() ? top->focusWidget() : from;
  // The focus chain is a ring, so coming back to current means that every control has been tried.
  for (QWidget* test = current->nextInFocusChain(); test && test != current;
       test = test->nextInFocusChain()) {
    QWidget* target = deepestFocusProxy(test);
    const bool takesTab = target->isEnabled() && (target->focusPolicy() & Qt::TabFocus);
    if (!takesTab || !test->isEnabled() || !test->isVisibleTo(top) || !top->isAncestorOf(test))
      continue;
    // Parts of the same box are passed over; otherwise Enter in a combo box could land on its own
    // edit line.
    if (related(target, current) || related(target, from) || related(test, from)) continue;
    test->setFocus(Qt::TabFocusReason);
    return true;
  }
  return false;
}

void installEnterMovesOn(QWidget* box) {
  if (!box || qobject_cast<QAbstractButton*>(box)) return;
  auto& filter = EnterMovesOnFilter::instance();
  box->installEventFilter(&filter);
  if (auto* combo = qobject_cast<QComboBox*>(box)) {
    if (combo->lineEdit()) combo->lineEdit()->installEventFilter(&filter);
  } else if (qobject_cast<QAbstractSpinBox*>(box)) {
    if (auto* edit = box->findChild<QLineEdit*>()) edit->installEventFilter(&filter);
  }
}

void installEnterMovesOn(std::initializer_list<QWidget*> boxes) {
  for (QWidget* box : boxes) installEnterMovesOn(box);
}

}  // namespace kv::forms
