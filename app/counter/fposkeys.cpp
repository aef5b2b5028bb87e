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
      if (box == box_.productCode || box == box_.quantity || box == box_.warehouse ||
          box == box_.price) {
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
      if (slip_.editable()) box_.cash->setFocus();
      break;
    case Qt::Key_F7:
      linesGrid_->setFocus();
      linesGrid_->setCol(0);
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
  if (box == customerList_) {
    // At the sales counter any key on the customer list takes its current row.
    const bool modifierOnly = e->key() == Qt::Key_Shift || e->key() == Qt::Key_Control ||
                              e->key() == Qt::Key_Alt || e->key() == Qt::Key_Meta;
    if (mode_.customerListKeysPick && !modifierOnly) {
      pickFromCustomerList();
      return true;
    }
    return false;
  }
  if (box == linesGrid_) {
    if (!enter) return false;
    box_.quantity->setFocus();
    return true;
  }
  if (box == box_.customerCode) {
    if (e->key() == Qt::Key_F3) customerCodeF3();
    return false;  // Enter moves on through the shared filter
  }
  if (box == box_.customerName) {
    if (!enter) return false;
    customerNameEnter();
    return true;
  }
  if (box == box_.telephone) {
    if (!enter) return false;
    if (telephoneEnter()) moveOn(box_.telephone);
    return true;
  }
  if (box == box_.productCode) {
    if (!enter || !mode_.entryOnEnter) return false;
    if (codeChanged_) productEntry(box_.productCode->text());
    return true;
  }
  if (box == box_.quantity) {
    if (!enter) return false;
    if (mode_.readOnly) {
      moveOn(box_.quantity);
    } else {
      quantityEnter();
    }
    return true;
  }
  if (box == box_.warehouse) {
    if (e->key() != Qt::Key_F3 && !enter) return false;
    warehouseKey(e->key());
    return enter;
  }
  if (box == box_.price) {
    // Enter applies the price as it stands, typed or not; elsewhere it only moves on.
    if (!enter || !mode_.priceOnEnter) return false;
    priceLeft(currentRow(), box_.price->text());
    moveOn(box_.price);
    return true;
  }
  if (box == box_.discount) {
    if (!enter) return false;
    discountEnter();
    return true;
  }
  if (box == box_.invoicedPrice) {
    if (!enter) return false;
    if (invoicedPriceEdit(currentRow(), box_.invoicedPrice->text())) moveOn(box_.invoicedPrice);
    return true;
  }
  if (box == box_.listPrice) {
    if (!enter) return false;
    if (listPriceEdit(currentRow(), box_.listPrice->text())) moveOn(box_.listPrice);
    return true;
  }
  if (box == box_.cash) {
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
  const auto leftAsShown = [&](const QLineEdit* b, int col) {
    return slip_.holds(row, col, b->text());
  };
  if (box == box_.productCode) {
    if (mode_.entryOnEnter || !codeChanged_) return;
    const QString typed = box_.productCode->text();
    QTimer::singleShot(0, this, [this, typed] { productEntry(typed); });
  } else if (box == box_.price) {
    if (leftAsShown(box_.price, counter::kPosPrice)) return;
    const QString typed = box_.price->text();
    QTimer::singleShot(0, this, [this, row, typed] { priceLeft(row, typed); });
  } else if (box == box_.discount) {
    if (!mode_.discountOnLeave || leftAsShown(box_.discount, counter::kPosDiscount)) return;
    const QString typed = box_.discount->text();
    QTimer::singleShot(0, this, [this, row, typed] { discountLeft(row, typed); });
  } else if (box == box_.invoicedPrice) {
    if (leftAsShown(box_.invoicedPrice, counter::kPosInvoicedPrice)) return;
    const QString typed = box_.invoicedPrice->text();
    QTimer::singleShot(0, this, [this, row, typed] { invoicedPriceEdit(row, typed); });
  } else if (box == box_.listPrice) {
    if (leftAsShown(box_.listPrice, counter::kPosListPrice)) return;
    const QString typed = box_.listPrice->text();
    QTimer::singleShot(0, this, [this, row, typed] { listPriceEdit(row, typed); });
  }
}
