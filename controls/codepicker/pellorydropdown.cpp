// The picker's user side: the button, the drop-down, taking a node into the box, the box's
// keys and its text matched to a node, and the events the host sees.
#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>
#include <QTreeWidget>

#include "controls/codepicker/clspublic.h"
#include "controls/codepicker/dropdownplace.h"
#include "controls/codepicker/failures.h"
#include "controls/codepicker/gandry.h"
#include "controls/codepicker/pellory.h"
#include "platform/text/vb.h"

namespace codepicker {

namespace {

constexpr int kDropHeight = 160;

// Keys the character filter leaves alone: Backspace, Delete, the function keys, Enter and
// the keys that move, none of which enters a character.
bool movesOrCommands(int code) {
  return code == 8 || code == 9 || code == 13 || code == 27 || (code >= 16 && code <= 18) ||
         (code >= 33 && code <= 40) || code == 45 || code == 46 || (code >= 112 && code <= 123);
}

// The character a key code enters, the keypad digits as digits.
QChar characterOf(int code) {
  return code >= 96 && code <= 105 ? QChar('0' + (code - 96)) : QChar(code);
}

// The drop-down counts as closed from the moment it is asked to close: the focus that comes
// back to the box while it closes then finds nothing left to close and tells the host nothing.
bool isDropped(const QWidget* tree) { return !tree->isHidden(); }

}  // namespace

DropDownPlace dropDownPlace(int top, int bottom, int roomBelow, int roomAbove) {
  const int d = roomBelow;
  const int u = roomAbove;
  DropDownPlace place;
  if (d > kDropHeight) {
    place = {bottom + 1, kDropHeight};
  } else if (u > kDropHeight) {
    place = {top - (kDropHeight - 1), kDropHeight};
  } else {
    place = {top - u, u - 1};
  }
  if (u <= kDropHeight && u < d) place = {bottom + 1, d > kDropHeight ? kDropHeight : d - 1};
  return place;
}

void Pellory::buttonClick() {
  emit ButtonClick();
  auto& shared = SharedPublic();
  switch (buttonStyle_) {
    case ButtonList:
      lineStyle_ = 0;
      applyTreeLook();
      ToggleTreeDropDown();
      break;
    case ButtonTree:
      lineStyle_ = 1;
      style_ = 7;
      applyTreeLook();
      PreloadNodes();
      ToggleTreeDropDown();
      break;
    case ButtonCalendar:
      shared.AnchorWnd = this;
      shared.uvdDate = txtCase->text();  // the calendar opens on the box's date
      if (shared.ShowDate(OnlyDate)) {
        txtCase->setText(shared.uvdDate.toString());
        txtCase->setKind(EditDate);
      }
      break;
    case ButtonCalculator:
      if (shared.ShowCalc()) {
        txtCase->setNumber(shared.uvdNumber.toDouble());
        txtCase->setKind(EditDouble);
      }
      break;
    default:
      break;
  }
}

void Pellory::hideTree() { tvCase->hide(); }

void Pellory::hideEvent(QHideEvent* e) {
  // The drop-down is a window of its own: it goes when the host's window closes or the host
  // hides the picker, and no event comes of it.
  QWidget::hideEvent(e);
  hideTree();
}

void Pellory::placeTree() {
  // Below the picker or above it, by the room the host's window leaves on either side, where
  // that window stands now; a picker that is a window of its own drops below.
  QWidget* host = window();
  const QRect r(mapTo(host, QPoint(0, 0)), size());
  const int clientHeight = host != this ? host->height() : height() + kDropHeight + 1;
  const int bottom = r.top() + r.height();
  const auto place = dropDownPlace(r.top(), bottom, clientHeight - bottom, r.top());
  const QPoint topLeft = host->mapToGlobal(QPoint(r.left() + txtCase->x(), place.top));
  tvCase->setGeometry(QRect(topLeft, QSize(txtCase->width(), std::max(1, place.height))));
}

void Pellory::ToggleTreeDropDown() {
  if (tvCase->isVisible()) {
    hideTree();
    emit Collapse();
    return;
  }
  placeTree();
  tvCase->show();
  tvCase->raise();
  tvCase->setFocus();
}

void Pellory::treeDoubleClick() {
  auto* selected = tvCase->currentItem();
  if (!selected) return;
  if (!bCanSelectRoot && keyOf(selected) == kRootKey) {
    hideTree();
    return;
  }
  txtCase->setText(selected->text(0));
  txtCase->setFocus();
  editGotFocus();  // the tree is hidden once the box has the focus
  emit Collapse();
}

bool Pellory::eventFilter(QObject* watched, QEvent* e) {
  if (watched != tvCase) return QWidget::eventFilter(watched, e);
  if (e->type() == QEvent::KeyPress && tvCase->isVisible()) {
    const auto* key = static_cast<QKeyEvent*>(e);
    if (key->key() == Qt::Key_Escape) {
      hideTree();
      txtCase->setFocus();
      emit Collapse();
      return true;
    }
    if (!key->text().isEmpty()) clickNode(tvCase->currentItem());
  }
  // A click outside the pop-up closes it.
  if (e->type() == QEvent::Close && tvCase->isVisible()) emit Collapse();
  return QWidget::eventFilter(watched, e);
}

void Pellory::editChange() {
  const QString text = txtCase->text();
  if (editType_ == EditDouble && !text.isEmpty()) {
    const double v = kv::text::Val(text);
    if (v >= max_) {
      txtCase->setNumber(max_);
      return;  // the box's own change has matched and told the host
    }
    if (v <= min_) {
      txtCase->setNumber(min_);
      return;
    }
  }
  if (buttonStyle_ == ButtonList || buttonStyle_ == ButtonTree) {
    for (auto* n : nodes_) {
      if (n->text(0) == text || keyOf(n) == kRootKey + text) {
        if (sourceFieldCount_ == 1) {
          CurrentNodeKey = n->text(0);
        } else {
          CurrentNodeKey = keyOf(n).mid(1);
          currentKey_ = keyOf(n);
        }
        break;
      }
      CurrentNodeKey.clear();
      currentKey_.clear();
    }
  }
  updateEditToolTip();
  emit Change();
}

void Pellory::editGotFocus() {
  if (!isDropped(tvCase)) return;
  auto* selected = tvCase->currentItem();
  if (selected && keyOf(selected) == kRootKey && bCanSelectRoot)
    txtCase->setText(selected->text(0));
  hideTree();
  emit OnlyShowText();
}

void Pellory::editKeyDown(int& KeyCode, int& Shift) {
  if (!enable_) KeyCode = 0;
  if (!ctlString_.isEmpty() && KeyCode != 0 && !movesOrCommands(KeyCode) &&
      !ctlString_.contains(characterOf(KeyCode), Qt::CaseInsensitive))
    KeyCode = 0;
  if (KeyCode == 113) buttonClick();
  if (KeyCode == 13) SelectNodeByText(txtCase->text());
  emit KeyDown(KeyCode, Shift);
}

void Pellory::editKeyPress(int& KeyAscii) {
  if (!enable_) KeyAscii = 0;
  if (!ctlString_.isEmpty() && KeyAscii != 46 && KeyAscii != 8 && KeyAscii != 13 &&
      !ctlString_.contains(QChar(KeyAscii)))
    KeyAscii = 0;
  emit KeyPress(KeyAscii);
}

void Pellory::SelectNodeByText(const QString& t) {
  for (auto* n : nodes_) {
    if (keyOf(n) == kRootKey + t || n->text(0) == t) {
      txtCase->setText(n->text(0));
      return;
    }
  }
}

bool Pellory::holdsFocus(QWidget* w) const {
  return w && (w == this || isAncestorOf(w) || w == tvCase || tvCase->isAncestorOf(w));
}

void Pellory::focusMoved(QWidget* from, QWidget* to) {
  // The drop-down takes the focus as it opens, from wherever the host had it.
  if (to && (to == tvCase || tvCase->isAncestorOf(to))) return;
  if (holdsFocus(from) == holdsFocus(to)) return;
  hideTree();
  emit Collapse();
}

}  // namespace codepicker
