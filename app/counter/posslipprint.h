#pragma once
// The counter's page slip (商品销售单, or 商品退换单 at the returns counter): company and title,
// date, customer, telephone, address and number, the payment line when part of the slip is
// unpaid, a boxed table of the lines filled up to 12 rows, the invoiced total in capital
// numerals and in figures, a signature row, the footer text and the maker's mark. It always
// goes to the printer. Everything printed is what the counter shows; nothing is read from the
// database, and an unsaved slip prints like a saved one.
#include <QString>
#include <vector>

#include "app/documents/documentpageprint.h"

class PrnCls;

namespace counter {

// One line of the table, as the line store holds it.
struct PosSlipPrintLine {
  QString code;            // product code
  QString name;            // product name
  QString unit;            // unit as sold
  QString quantity;        // quantity as sold
  QString invoicedPrice;   // 开单单价
  QString invoicedAmount;  // 开单金额
  QString price;           // 销售单价
  QString amount;          // 销售金额
};

// What the print reads from the counter window.
struct PosSlipPrint {
  QString company;  // curdw
  QString title = QStringLiteral("商品销售单");
  QString dateText;         // 销售日期 box, as shown
  QString customer;         // customer name box
  QString phone;            // 电话 box
  QString address;          // 客户地址 box
  QString number;           // 单号 box
  QString totalText;        // 合计金额 box: only decides whether the payment line is printed
  QString cashText;         // 已付现金 box
  QString outstandingText;  // 应收款 box
  QString invoicedTotal;    // 开单金额 box: payment line and the total row
  std::vector<PosSlipPrintLine> lines;
  QString footer;  // sfilter
};

// The columns of the table: code, name, unit, quantity, price, amount.
std::vector<documents::PageColumn> posSlipColumns();
// A stored value with two decimals; an empty value stays empty and a text that is no number
// prints as it stands.
QString posSlipFixed(const QString& value);

// The payment line of the page slips: "销售金额：" sold "元        已收现金：" cash
// "元        应收金额：" unpaid "元", each amount trimmed.
QString posSlipPaymentLine(const QString& sold, const QString& cash, const QString& unpaid);

// Draws the slip with prn, already started on its target. Lines that do not fit the page
// continue on the next one under the table's heading row.
void drawPosSlip(PrnCls& prn, const PosSlipPrint& slip);

// Prints the slip on the printer; false when the printer failed (the user has been told).
bool printPosSlip(const PosSlipPrint& slip);

}  // namespace counter
