#pragma once
// The slip viewer's box-drawn text slip for the printer on "LPT1": company and title in large
// print, number, date, customer and telephone, the amounts when part of the slip is unpaid, a
// table of the lines 100 printer cells wide (code 14, name 36, unit 8, quantity 8, price 8,
// amount 12) with at least five rows, the total in capital numerals and in figures, and the
// notice and signature lines. Built from what the viewer shows, with the filler character
// U+E7FE padding the cells; a text wider than its column is written whole.
#include <QByteArray>
#include <QString>
#include <vector>

namespace countervariants {

struct TextSlipLine {
  QString code, name, unit, quantity, price, amount;
};

struct TextSlip {
  QString company;      // curdw
  QString number;       // 单号 box
  QString dateText;     // 销售日期 box
  QString customer;     // customer name box
  QString phone;        // 电话 box
  QString total;        // 合计金额 box
  QString cash;         // 已付现金 box
  QString outstanding;  // 应收款 box
  std::vector<TextSlipLine> lines;
};

// No command of the viewer sends this to the port, as the viewer was delivered: its 打印 and
// F8 print the page slip (viewerpageprint.h) or, with a text receipt route, the counter's
// receipt (counterreceipt.h). The layout is kept, tested, for a command that may offer it.
QByteArray textSlipBytes(const TextSlip& slip);

}  // namespace countervariants
