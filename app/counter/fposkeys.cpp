// The counter's keys: the window's function keys, seen before the box that has the focus and
// left to it afterwards, then each box's own Enter, F3 and focus-loss handling.
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "app/counter/fpos.h"
#include "platform/forms/flexgrid.h"

namespace {

bool isEnter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

}  // namespace

bool Fpos::eventFilter(QObject* watched, QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(e);
      if (watched == this) {
        // A key a control did not take reaches the window too; the window has seen it already.
        if (keySeenByControl_) {
          keySeenByControl_ = false;
          return false;
        }
        windowKey(key);
        return false;
      }
      keySeenByControl_ = true;
      QPointer<QWidget> box = qobject_cast<QWidget*>(watched);
      windowKey(key);
      if (!box || !box->isVisible()) return false;
      return boxKey(box, key);
    }
    case QEvent::KeyRelease:
      if (watched != this) keySeenByControl_ = false;
      return false;
    case QEvent::FocusOut: {
      const auto reason = static_cast<QFocusEvent*>(e)->reason();
      // Another window coming to the front (a box, a picker) is no leaving of the box.
      if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
      if (auto* box = qobject_cast<QWidget*>(watched)) boxLeft(box);
      return false;
    }
    case QEvent::FocusIn: {
      // The boxes of a line select what a new entry replaces.
      auto* box = qobject_cast<QLineEdit*>(watched);
      if (box == text_[10] || box == text_[11] || box == text_[12] || box == text_[16]) {
        QPointer<QLineEdit> b = box;
        QTimer::singleShot(0, this, [b] {
          if (b && b->hasFocus()) b->setSelection(0, 20);
        });
      }
      return false;
    }
    default:
      return false;
  }
}

void Fpos::windowKey(QKeyEvent* e) {
  // The windows that show a saved slip have only the calculator and the print.
  if (!mode_.counterKeys && e->key() != Qt::Key_F3 && e->key() != Qt::Key_F8) return;
  switch (e->key()) {
    case Qt::Key_F2:
      if (slip_.editable()) text_[14]->setFocus();
      break;
    case Qt::Key_F7:
      msfgd1_->setFocus();
      msfgd1_->setCol(0);
      break;
    case Qt::Key_F5:
      if (slip_.editable()) SavePosSlip();
      break;
    case Qt::Key_F8:
      print();
      break;
    case Qt::Key_F4:
      NewPosSlip();
      break;
    case Qt::Key_F6:
      ListTodaySlips();
      break;
    case Qt::Key_F3:
      startCalculator();
      break;
    case Qt::Key_F9:
      dailySettlement();
      break;
    default:
      break;
  }
}

bool Fpos::boxKey(QWidget* box, QKeyEvent* e) {
  const bool enter = isEnter(e);
  if (box == msflexGrid1_) {
    // At the sales counter any key on the customer list takes its current row.
    const bool modifierOnly = e->key() == Qt::Key_Shift || e->key() == Qt::Key_Control ||
                              e->key() == Qt::Key_Alt || e->key() == Qt::Key_Meta;
    if (mode_.customerListKeysPick && !modifierOnly) {
      pickFromCustomerList();
      return true;
    }
    return false;
  }
  if (box == msfgd1_) {
    if (!enter) return false;
    text_[11]->setFocus();
    return true;
  }
  if (box == text_[7]) {
    if (e->key() == Qt::Key_F3) customerCodeF3();
    return false;  // Enter moves on through the shared filter
  }
  if (box == text_[8]) {
    if (!enter) return false;
    customerNameEnter();
    return true;
  }
  if (box == text_[6]) {
    if (!enter) return false;
    if (telephoneEnter()) moveOn(text_[6]);
    return true;
  }
  if (box == text_[10]) {
    if (!enter || !mode_.entryOnEnter) return false;
    if (codeChanged_) productEntry(text_[10]->text());
    return true;
  }
  if (box == text_[11]) {
    if (!enter) return false;
    if (mode_.readOnly) {
      moveOn(text_[11]);
    } else {
      quantityEnter();
    }
    return true;
  }
  if (box == text_[12]) {
    if (e->key() != Qt::Key_F3 && !enter) return false;
    warehouseKey(e->key());
    return enter;
  }
  if (box == text_[16]) {
    // Enter applies the price as it stands, typed or not; elsewhere it only moves on.
    if (!enter || !mode_.priceOnEnter) return false;
    priceLeft(currentRow(), text_[16]->text());
    moveOn(text_[16]);
    return true;
  }
  if (box == text_[17]) {
    if (!enter) return false;
    discountEnter();
    return true;
  }
  if (box == text_[21]) {
    if (!enter) return false;
    if (invoicedPriceEdit(currentRow(), text_[21]->text())) moveOn(text_[21]);
    return true;
  }
  if (box == text_[23]) {
    if (!enter) return false;
    if (listPriceEdit(currentRow(), text_[23]->text())) moveOn(text_[23]);
    return true;
  }
  if (box == text_[14]) {
    if (!enter) return false;
    cashEnter();
    return true;
  }
  return false;
}

void Fpos::boxLeft(QWidget* box) {
  // What was typed and the line it was typed for are taken now; the work runs once the focus
  // has settled, so that its messages and pickers do not open inside the focus change.
  const int row = currentRow();
  // A line box passed through without typing changes nothing: its step runs only when the box
  // no longer shows what the line holds.
  const auto leftAsShown = [&](int n, int col) { return slip_.holds(row, col, text_[n]->text()); };
  if (box == text_[10]) {
    if (mode_.entryOnEnter || !codeChanged_) return;
    const QString typed = text_[10]->text();
    QTimer::singleShot(0, this, [this, typed] { productEntry(typed); });
  } else if (box == text_[16]) {
    if (leftAsShown(16, counter::kPosPrice)) return;
    const QString typed = text_[16]->text();
    QTimer::singleShot(0, this, [this, row, typed] { priceLeft(row, typed); });
  } else if (box == text_[17]) {
    if (!mode_.discountOnLeave || leftAsShown(17, counter::kPosDiscount)) return;
    const QString typed = text_[17]->text();
    QTimer::singleShot(0, this, [this, row, typed] { discountLeft(row, typed); });
  } else if (box == text_[21]) {
    if (leftAsShown(21, counter::kPosInvoicedPrice)) return;
    const QString typed = text_[21]->text();
    QTimer::singleShot(0, this, [this, row, typed] { invoicedPriceEdit(row, typed); });
  } else if (box == text_[23]) {
    if (leftAsShown(23, counter::kPosListPrice)) return;
    const QString typed = text_[23]->text();
    QTimer::singleShot(0, this, [this, row, typed] { listPriceEdit(row, typed); });
  }
}
