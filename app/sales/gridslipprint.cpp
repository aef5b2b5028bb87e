/*
 * Builds the byte stream of a sales slip and hands it to the printer port. PrintGridSlip gets the
 * finished stream from gridSlipBytes before it touches the port, so a total that does not fit ends
 * the print with nothing sent. gridSlipBytes works out the total's line first, then appends the
 * form from top to bottom. Placement rests on counted blanks and line ends, so changing one width
 * or adding one line moves what follows it.
 */
#include "app/sales/gridslipprint.h"

#include <cmath>

#include "app/documents/boxtext.h"
#include "platform/port/rawport.h"
#include "platform/text/vb.h"

namespace sales {

namespace bt = documents::boxtext;
using kv::text::Trim;

namespace {

const QByteArray kEsc2("\x1B\x32", 2);        // ESC "2": line spacing 1/6 inch
const QByteArray kFsEsc0("\x1C\x1B\x30", 3);  // FS ESC "0": line spacing 1/8 inch
constexpr int kMinLinePairs = 6;
constexpr double kFormLimit = 10000000.0;  // seven integer places

QByteArray blanks(int n) { return QByteArray(n, ' '); }

QString capitalOf(QChar digit) {
  static const QString kCapitals = QStringLiteral("壹贰叁肆伍陆柒捌玖");
  if (digit >= u'1' && digit <= u'9') return kCapitals.at(digit.unicode() - u'1');
  return QStringLiteral("零");
}

// A number as plain text, as the totals grid writes it (1234.5, no exponent).
QString plain(double v) {
  // Two fixed decimals guarantee a point, so stripping zeros stops there: 100.00 becomes "100."
  // and then "100", not "1".
  QString s = QString::number(v, 'f', 2);
  while (s.endsWith(u'0')) s.chop(1);
  if (s.endsWith(u'.')) s.chop(1);
  return s;
}

QByteArray productLine(const QStringList& row) {
  // A row with fewer than six cells prints the missing ones as empty text instead of reading past
  // the list.
  auto at = [&row](int i) { return i < row.size() ? row.at(i) : QString(); };
  return blanks(4) + bt::receiptColumn(at(0), 8, false, 8) + blanks(2) +
         bt::receiptColumn(at(1), 34) + bt::receiptColumn(at(2), 4) + bt::receiptColumn(at(3), 8) +
         blanks(4) + bt::receiptColumn(at(4), 8) + blanks(1) + bt::receiptColumn(at(5), 12, true) +
         blanks(12);
}

}  // namespace

std::optional<QByteArray> gridSlipTotalLine(const QString& total) {
  const double v = kv::text::Val(total);
  // The limit holds for both signs: 9999999.99 passes, 10000000 is refused.
  if (std::fabs(v) >= kFormLimit) return std::nullopt;
  QString s = Trim(total);
  QString out;
  int lead = 22;
  if (v < 0) {
    s = Trim(plain(-v));
    out = QStringLiteral("负 ");
    // The sign takes three bytes in code page 936, two for 负 and one for the blank, so the lead
    // drops from 22 to 19 and the capitals stay in their columns.
    lead = 19;
  }
  const int dot = s.indexOf(u'.');
  QString whole = dot >= 0 ? s.left(dot) : s;
  const QString decimals = dot >= 0 ? s.mid(dot + 1) : QString();
  while (whole.size() < 7) whole.prepend(u'0');
  // 1234.5 has been padded to "0001234" and gives 零零零壹贰叁肆, spaced out; the switch then adds 伍 and
  // 零 for its single decimal.
  for (int i = 0; i < 7; ++i) out += capitalOf(whole.at(i)) + QStringLiteral("   ");
  switch (decimals.size()) {
    case 0:
      out += QStringLiteral("零   零   ");
      break;
    case 1:
      out += capitalOf(decimals.at(0)) + QStringLiteral("   零  ");
      break;
    case 2:
      out += capitalOf(decimals.at(0)) + QStringLiteral("  ") + capitalOf(decimals.at(1)) +
             QStringLiteral("  ");
      break;
    default:
      break;
  }
  return blanks(lead) + bt::gbk(out) + blanks(13) + bt::gbk(Trim(total)) + blanks(2);
}

std::optional<QByteArray> gridSlipBytes(const GridSlipText& slip) {
  const std::optional<QByteArray> totalLine = gridSlipTotalLine(slip.total);
  if (!totalLine) return std::nullopt;
  QByteArray out;
  auto line = [&out](const QByteArray& bytes) { out += bytes + bt::kLineEnd; };
  const QByteArray fsk = bt::kLineStart;
  line(bt::kChineseMode);
  line(bt::kChineseFont + blanks(86) + bt::gbk(Trim(slip.number)));
  line(bt::kFs);
  line(bt::kFs);
  line(bt::kFs + blanks(32) + QByteArray::number(slip.date.year()) + blanks(3) +
       QByteArray::number(slip.date.month()) + blanks(3) + QByteArray::number(slip.date.day()) +
       blanks(6) + bt::gbk(Trim(slip.time)) + blanks(15) + bt::gbk(u"销售方式：") +
       bt::gbk(slip.method));
  line(bt::kFs);
  line(fsk + blanks(17) + bt::gbk(Trim(slip.customer)) + blanks(54));
  line(bt::kFs);
  line(kEsc2);
  int printed = 0;
  for (const QStringList& row : slip.lines) {
    if (row.isEmpty() || Trim(row.at(0)).isEmpty()) continue;
    line(bt::kFs);
    line(fsk + productLine(row));
    ++printed;
  }
  // Four printed rows get two blank pairs, which holds the total at its place. From six rows on
  // nothing is added, and each further row moves the total down. Skipped rows do not count.
  for (; printed < kMinLinePairs; ++printed) {
    line(bt::kFs);
    line(fsk);
  }
  // Sent after the padding, so the product rows keep the wider spacing and the total and the lines
  // below it get the narrower one.
  line(kFsEsc0);
  line(fsk + *totalLine);
  line(fsk + blanks(1));
  line(fsk + blanks(22) + bt::gbk(Trim(slip.remark)));
  line(fsk + blanks(1));
  line(fsk + blanks(1));
  const QString maker = Trim(slip.maker);
  line(fsk + blanks(54) + (maker.isEmpty() ? blanks(10) : bt::gbk(maker)));
  for (int i = 0; i < 14; ++i) line(fsk);
  return out;
}

bool PrintGridSlip(const GridSlipText& slip, QString* message) {
  const std::optional<QByteArray> bytes = gridSlipBytes(slip);
  if (!bytes) {
    if (message) *message = QStringLiteral("合计金额超出打印格式");
    return false;
  }
  QString error;
  if (!kv::port::sendDocument(QStringLiteral("LPT1"), *bytes, &error)) {
    if (message) *message = QStringLiteral("销售单打印失败：") + error;
    return false;
  }
  return true;
}

}  // namespace sales
