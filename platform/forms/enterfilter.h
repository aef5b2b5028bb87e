#pragma once
// Enter moves on: in a box that has the filter, Enter (or Return) moves the focus to the next
// control in the tab order, as one Tab would, and does nothing else. Other keys pass through.
// Buttons are left alone: Enter on a focused button presses it (installEnterPressesButtons).
#include <QObject>
#include <initializer_list>

class QWidget;

namespace kv::forms {

// The one filter object all boxes share.
class EnterMovesOnFilter : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  static EnterMovesOnFilter& instance();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Installs the filter on box; an editable combo box or a spin or date box gets it on its inner
// edit line too. Install on a combo box after it has been made editable.
void installEnterMovesOn(QWidget* box);
void installEnterMovesOn(std::initializer_list<QWidget*> boxes);

// Enter presses a focused button, in every window: one filter on the whole application makes
// Enter (Return or the keypad's Enter) on a focused push or tool button click it once, as Space
// does, whether or not the button is a dialog's default. Keys on other controls pass on, so
// boxes keep moving on, grid editors keep their own Enter, and Enter in a dialog's box still
// presses its default button. Installing it again changes nothing.
void installEnterPressesButtons();

// Moves the focus from the window's focus widget to the next control that takes Tab focus.
// Returns false when there is none.
bool focusNextControl(QWidget* from);

}  // namespace kv::forms
