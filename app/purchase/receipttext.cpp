/*
 * Composes the receipt as GBK bytes for a printer with fixed character cells. Positions come from
 * counted blanks and column widths, where a Chinese character takes two cells and a Latin one
 * takes one. The parts are added from top to bottom: the large head, number and date, the parties,
 * the table, the total row and the signatures.
 */
#include "app/purchase/receipttext.h"

#include <array>

#include "app/documents/boxtext.h"
#include "app/documents/capitalnumerals.h"
#include "app/documents/documentlines.h"
#include "app/purchase/receiptprint.h"
#include "platform/text/displaywidth.h"
#include "platform/text/vb.h"

namespace purchase {

namespace bt = documents::boxtext;
using kv::text::Trim;

namespace {

constexpr int kMinimumRows = 5;

// One entry for each of the six cells pushed per row below; the widths add up to 90 cells without
// the rules between them.
const std::array<bt::Column, 6> kColumns = {{{14, bt::Align::Left},
                                             {36, bt::Align::Left},
                                             {6, bt::Align::Right},
                                             {10, bt::Align::Right},
                                             {12, bt::Align::Right},
                                             {12, bt::Align::Right}}};

QString blanks(int n) { return QString(n, u' '); }

}  // namespace

QByteArray receiptTextBytes(const ReceiptTextData& d) {
  bt::TextDocument doc;
  doc.addLargeHead(blanks(16) + Trim(d.company), blanks(17) + QStringLiteral("商品进货单"));
  // The number starts after 83 cells: 33 blanks, 26 equals signs, 18 blanks and 6 cells for the
  // caption.
  doc.addLine(bt::kFs + bt::gbk(blanks(33) + QString(26, u'=') + blanks(18) +
                                QStringLiteral("单号：") + Trim(d.number)));
  doc.addLine(bt::kFs + bt::gbk(blanks(36) + receiptDateLine(d.dateText)));

  // Set after the lines above, which bring bt::kFs with them, so that it counts only from the
  // supplier line on.
  doc.setLinePrefix(bt::kLineStart);
  doc.addText(QStringLiteral("  供应商名称：") + Trim(d.supplier) + blanks(35) +
              QStringLiteral("收货仓库：") + Trim(d.warehouse));

  std::vector<QStringList> rows;
  for (const QStringList& cells : d.rows) {
    const QString code = Trim(cells.value(documents::kColCode));
    // A row without a product code is left out, even if other cells are filled.
    // QStringList::value() gives an empty text for a missing column, so short rows do no harm.
    if (code.isEmpty()) continue;
    rows.push_back({code, cells.value(documents::kColName), cells.value(documents::kColUnit),
                    cells.value(documents::kColQuantity), cells.value(documents::kColPrice),
                    cells.value(documents::kColAmount)});
  }
  doc.addTable(kColumns,
               {QStringLiteral("商品编码"), QStringLiteral("商品名称"), QStringLiteral("单位"),
                QStringLiteral("进货数量"), QStringLiteral("进货单价"), QStringLiteral("进货金额")},
               rows, kMinimumRows);

  // The total across the table: the words on the left, the figures on the right.
  const int inner = bt::innerWidth(kColumns);
  // The capital words get the room left between label and figures. The label takes 16 cells; with
  // a total of 123.45 the figures take 6 + 6 = 12, so the words get inner - 28.
  const QString figures = QStringLiteral("(小写)") + Trim(d.totalText);
  const QString label = QStringLiteral("  合  计  (大写)");
  const QString words = documents::CapitalAmount(d.totalText);
  doc.addLine(bt::rule(kColumns, bt::Rule::Closing));
  doc.addLine(bt::gbk(u"│") + bt::gbk(label) +
              bt::cell(words, inner - kv::text::AnsiLen(label) - kv::text::AnsiLen(figures)) +
              bt::gbk(figures) + bt::gbk(u"│"));
  // The bottom rule is drawn as for a single column of the full inner width, since the total row
  // has no inner column borders.
  const int whole[] = {inner};
  doc.addLine(bt::rule(whole, bt::Rule::Bottom));
  doc.addText(QStringLiteral("   采购人员：") + Trim(d.purchaser) + QStringLiteral(" 制单: ") +
              Trim(d.maker) + QStringLiteral("      审核：            收货员："));
  doc.addLine();
  doc.addLine();
  return doc.bytes();
}

}  // namespace purchase
