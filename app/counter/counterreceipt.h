#pragma once
// The text receipt of a counter slip for the receipt printer on "LPT1", built as bytes: code
// page 936 text, the printer's control bytes (FS ...) and the pad character P written as the
// bytes A9 A1, each line ended by CR LF. Built from the slip as it stands (saved or not).
//
//   FS "&" / FS "k" 00 / large: ten blanks + company / large: twelve blanks + "商品销售单"
//   FS "     " + 26 "=" + " " / FS " 单号：" number / FS seven blanks + " 2024年 3月 15日 " time
//   FS " " + 40 "=" / FS K "  商品名称(编码)   单价   数量   金额" P
//   per line with a product code: FS K name / FS K code(18) price(8) quantity(6) amount(8, right)
//   FS " " + 40 "=" / FS K "  合  计  " P total (twice) / FS K "   " footer / FS K x 4
#include <QByteArray>
#include <QString>
#include <QTime>

#include "app/counter/counterslip.h"
#include "app/documents/boxtext.h"

namespace counter {

struct ReceiptContext {
  QString company;  // curdw
  QString footer;   // sfilter
  QTime now;        // printed after the date
  // Amounts as sold (line amount, slip total) in place of the invoiced ones.
  bool asSold = false;
};

// One column of a receipt line, shared with the other text prints of the receipt printer.
using documents::boxtext::receiptColumn;

QByteArray receiptBytes(const CounterSlip& slip, const ReceiptContext& ctx);

// Sends the receipt to "LPT1" (kv::port::sendDocument). On failure returns false and sets
// *message to the text to show ("小票打印失败：" + the port's reason); the slip is not touched.
bool PrintPosReceipt(const CounterSlip& slip, const ReceiptContext& ctx, QString* message);

}  // namespace counter
