/*
 * Turns a counter slip into the bytes of a printed receipt and sends them to the printer port.
 * receiptBytes walks the slip from heading to footer and appends each piece through a local helper
 * that adds the line end; PrintPosReceipt hands the finished bytes over in one call. The slip is
 * only read.
 */
#include "app/counter/counterreceipt.h"

#include "app/documents/boxtext.h"
#include "platform/port/rawport.h"
#include "platform/text/vb.h"

namespace counter {

namespace bt = documents::boxtext;
using kv::text::Trim;

namespace {

// A number as Basic's Str writes it: a leading blank for the sign of a positive number.
QString str(int v) { return v < 0 ? QString::number(v) : u' ' + QString::number(v); }

QByteArray ruleOf(int count) { return bt::gbk(QString(count, u'=')); }

}  // namespace

QByteArray receiptBytes(const CounterSlip& slip, const ReceiptContext& ctx) {
  QByteArray out;
  auto line = [&out](const QByteArray& bytes) {
    out += bytes;
    out += bt::kLineEnd;
  };
  const SlipHeader& h = slip.header;
  const QDate d = h.date;

  line(bt::kChineseMode);
  line(bt::kChineseFont);
  line(bt::kLargeOn + bt::gbk(QString(10, u' ') + ctx.company) + bt::kLargeOff);
  line(bt::kLargeOn + bt::gbk(QString(12, u' ') + QStringLiteral("商品销售单")) + bt::kLargeOff);
  line(bt::kFs + bt::gbk(QString(5, u' ')) + ruleOf(26) + " ");
  line(bt::kFs + bt::gbk(QStringLiteral(" 单号：") + h.number));
  line(bt::kFs +
       bt::gbk(QString(7, u' ') + str(d.year()) + u'年' + str(d.month()) + u'月' + str(d.day()) +
               QStringLiteral("日 ") + ctx.now.toString(QStringLiteral("HH:mm:ss"))));
  line(bt::kFs + " " + ruleOf(40));
  line(bt::kLineStart + bt::gbk(QStringLiteral("  商品名称(编码)   单价   数量   金额")) +
       bt::kPad);
  // A line without a product code prints nothing. The totals further down come from the header and
  // are not summed over the printed lines.
  for (const CounterLine& l : slip.posLines()) {
    if (Trim(l.code).isEmpty()) continue;
    line(bt::kLineStart + bt::gbk(Trim(l.name)));
    // The same asSold flag picks the amount here and the total below, so both must be switched
    // together or the printed lines and total would belong to different sets of figures.
    line(bt::kLineStart + receiptColumn(l.code, 18, false, 14) + receiptColumn(l.price, 8) +
         receiptColumn(l.quantity, 6) +
         receiptColumn(ctx.asSold ? l.amount : l.invoicedAmount, 8, true));
  }
  line(bt::kFs + " " + ruleOf(40));
  const QByteArray total = bt::kLineStart + bt::gbk(QStringLiteral("  合  计  ")) + bt::kPad +
                           bt::gbk(Trim(ctx.asSold ? h.total : h.invoicedTotal));
  line(total);
  line(total);
  line(bt::kLineStart + bt::gbk(QStringLiteral("   ") + ctx.footer));
  for (int i = 0; i < 4; ++i) line(bt::kLineStart);
  return out;
}

// message may be null; the port's reason is then dropped and the false result alone reports the
// failure.
bool PrintPosReceipt(const CounterSlip& slip, const ReceiptContext& ctx, QString* message) {
  QString error;
  if (kv::port::sendDocument(QStringLiteral("LPT1"), receiptBytes(slip, ctx), &error)) return true;
  if (message) *message = QStringLiteral("小票打印失败：") + error;
  return false;
}

}  // namespace counter
