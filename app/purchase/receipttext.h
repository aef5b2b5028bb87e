#pragma once
// The purchase receipt as a box-drawn text document for the printer on "LPT1": company and
// title in large print, the number and the date, supplier and warehouse, a table of the lines
// (code 14, name 36, unit 6, quantity 10, price 12 and amount 12 printer cells, at least five
// rows), the total in capital numerals and in figures, and the signature line. Built from what
// the receipt window shows; nothing is read from the database.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace purchase {

struct ReceiptTextData {
  QString company;                // curdw
  QString number;                 // the number box
  QString dateText;               // the date box
  QString supplier;               // the supplier box
  QString warehouse;              // the receiving warehouse box
  QString purchaser;              // 采购人员
  QString maker;                  // 制单
  std::vector<QStringList> rows;  // lines grid rows 1 to the last, cells of columns 0 to 9
  QString totalText;              // totals row, column 6
};

// No button, key or menu of the receipt window sends this to the port, as the window was
// delivered: its 打印 and 预览 use the page print (receiptprint.h). The layout is kept, tested,
// for a command that may offer it.
QByteArray receiptTextBytes(const ReceiptTextData& d);

}  // namespace purchase
