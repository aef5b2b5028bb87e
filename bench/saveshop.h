#pragma once
// The full shop of bench/fullshop.h with the accounts a save meets besides stock: the headers
// of its 20,000 purchase receipts (a quarter still to be paid), receivables of every fifth
// named slip with the sale rows of their log and a receipt for half of them, and 5,000
// quotations. The counters continue after the numbers the shop has used, and the products and
// warehouses a save names are the shop's.
#include <sqlite3.h>

#include <QString>
#include <string>
#include <vector>

#include "app/documents/documentlines.h"
#include "bench/fullshop.h"
#include "bench/saveharness.h"
#include "platform/text/vb.h"

namespace bench::save {

inline const std::string kSupplierCode = "V001";
inline const std::string kSupplierName = "东方食品批发公司";

class SaveShop : public bench::shop::FullShop {
 public:
  SaveShop() {
    sqlite3* h = db->handle();
    exec(h, "BEGIN IMMEDIATE");
    exec(h, "INSERT INTO vendor (cvencode, cvenname) VALUES ('V001', '东方食品批发公司')");
    // The shop's purchase receipts, all from this supplier, a quarter of them still payable.
    exec(h,
         "UPDATE jhdk SET gxcode = 'V001', gxname = '东方食品批发公司', xsname = '现金', "
         "whcode = '01', whname = '仓库1', makeer = 'admin', ja1 = round(ja1, 2), ja2 = 0, "
         "ja3 = round(ja1, 2)");
    exec(h, "UPDATE jhdk SET ja2 = ja1, ja3 = 0 WHERE rowid % 4 <> 0");
    exec(h,
         "INSERT INTO ap_bill (cvouchid, cvouchtype, ddate, cdwcode, cdwname, cmemo, imoney, "
         "irmoney, cflag, tel1) SELECT xsdh, '03', ddate, kfbm || ' ', kfname, '销售', ja1, ja1, "
         "'AR', '  ' FROM xsdk WHERE kfbm <> '99999' AND rowid % 5 = 0");
    exec(h,
         "INSERT INTO ap_billmx (cvouchid, cvouchtype, ddate, cdwcode, cdwname, cmemo, imoney, "
         "ismoney, cvouch) SELECT cvouchid, '03', ddate, cdwcode, cdwname, '销售', imoney, 0, "
         "cvouchid || '  ' FROM ap_bill");
    exec(h,
         "INSERT INTO ap_billmx (ddate, cvouchtype, cdwname, ismoney, cmemo, cvouch) "
         "SELECT ddate, '04', cdwname, 10, '收款', cvouchid FROM ap_bill WHERE rowid % 2 = 0");
    exec(h, "UPDATE ap_bill SET irmoney = irmoney - 10 WHERE rowid % 2 = 0");
    exec(h,
         "INSERT INTO bj (dh, kfname, ddate, ja) SELECT CAST(rowid AS TEXT), kfname, ddate, ja1 "
         "FROM xsdk WHERE rowid <= 5000");
    exec(h,
         "INSERT INTO bj1 (dh, xpname, xpdw, sl, dj, ja, memo) SELECT CAST(s.rowid AS TEXT), "
         "l.cinvname, l.dw, l.sl, l.dj, l.ja, ' ' FROM xsdk s JOIN xsdk1 l ON l.xsdh = s.xsdh "
         "WHERE s.rowid <= 5000");
    exec(h, "UPDATE maxdh SET maxdh = 5000 WHERE lp = '报价单'");
    exec(h, "UPDATE maxdh SET maxdh = 200000 WHERE lp = '商品销售单'");
    exec(h, "UPDATE maxdh SET maxdh = 20000 WHERE lp = '商品进货单'");
    exec(h, "COMMIT");
  }
};

// The lines of a document of the shop's products as the lines grid hands them over: every third
// line in whole packages of 12, quantities with cents, stocktaking differences with their sign
// (sign -1 for every second line).
inline std::vector<documents::DocumentLine> shopLines(int count, double sign = 1) {
  std::vector<documents::DocumentLine> lines;
  for (int i = 0; i < count; ++i) {
    const int p = 101 + 37 * i;
    documents::DocumentLine l;
    l.code = QString::fromStdString(bench::shop::productCode(p));
    l.name = QStringLiteral("商品%1 标准装").arg(p);
    const bool pack = i % 3 == 0;
    l.unit = pack ? QStringLiteral("箱") : QStringLiteral("个");
    l.quantity = (1 + i % 7 + 0.25 * (i % 2)) * (i % 2 ? sign : 1);
    l.price = pack ? 24 + 12 * (p % 50) : 2 + p % 50 + 0.15;
    l.amount = kv::text::RoundCents(l.quantity * l.price);
    l.flag = pack ? 1 : 0;
    l.unitsPerPackage = pack ? 12 : 1;
    l.byPackage = pack ? 1 : 0;
    lines.push_back(l);
  }
  return lines;
}

inline double totalOf(const std::vector<documents::DocumentLine>& lines) {
  double total = 0;
  for (const documents::DocumentLine& l : lines) total += l.amount;
  return total;
}

}  // namespace bench::save
