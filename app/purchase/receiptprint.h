#pragma once
// The printed purchase receipt: company and title, date, supplier and number, a boxed table of
// the lines filled up to 12 rows, the total in capital numerals and in figures, a signature row
// and the maker's mark. Lines that do not fit a page continue on the next one under the
// heading repeated.
#include <QString>
#include <QStringList>
#include <vector>

class PrnCls;

namespace purchase {

// What the print reads from the receipt window.
struct ReceiptPrintData {
  QString company;                // curdw
  QString dateText;               // the date box ("2026-03-05")
  QString supplier;               // the supplier box
  QString number;                 // the number box
  std::vector<QStringList> rows;  // lines grid rows 1 to the last, cells of columns 0 to 9
  QString totalText;              // totals row, column 6
};

// The date line: " 2026年 3月 5日 " (month and day without leading zeros); a text that is no
// date is printed as it stands after the blank.
QString receiptDateLine(const QString& dateText);

// Draws the receipt with prn, already started on its target.
void drawReceipt(PrnCls& prn, const ReceiptPrintData& d);

}  // namespace purchase
