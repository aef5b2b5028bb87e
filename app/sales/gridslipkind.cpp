/*
 * Describes the grid sales slip as a set of values and two small functions that the shared
 * document window works from. It starts from the counter's slip and replaces what differs: header
 * columns, editable fields, grid behaviour, captions, ledger rows and the test that refuses a
 * change. The result is built once and shared as a constant.
 */
#include "app/sales/gridslipkind.h"

#include "app/counter/countersave.h"
#include "platform/text/vb.h"

namespace sales {

using documents::DocumentHeader;
using documents::DocumentKind;
using documents::DocumentLine;
using documents::HeaderField;
using documents::LedgerRow;
using kv::text::RoundCents;
using kv::text::Trim;

namespace {

// The counter's sales slip (its number, tables and ledger movement), edited in a grid.
DocumentKind makeGridSlip() {
  // Whatever is not assigned below stays as the counter has it, so a change to the counter's kind
  // also reaches this window.
  DocumentKind k = counter::salesSlipKind();
  // This replaces the whole inherited list. It reads k.numberColumn, so the counter's kind must
  // have been copied first.
  k.headerColumns = {
      {k.numberColumn, HeaderField::Number},
      {QStringLiteral("ddate"), HeaderField::Date},
      {QStringLiteral("makeer"), HeaderField::Maker},
      {QStringLiteral("shr"), HeaderField::Checker},
      {QStringLiteral("memo"), HeaderField::Memo},
      {QStringLiteral("ttime"), HeaderField::Time},
      {QStringLiteral("kfbm"), HeaderField::CustomerCode},
      {QStringLiteral("kfname"), HeaderField::CustomerName},
      {QStringLiteral("xsname"), HeaderField::Method},
      {QStringLiteral("whcode"), HeaderField::WarehouseCode},
      {QStringLiteral("whname"), HeaderField::WarehouseName},
  };
  k.lineBaseQuantity = false;
  k.lineSoldFigures = true;
  k.keptHeaderColumns = {QStringLiteral("tel1"), QStringLiteral("kfderr")};
  k.keptLineColumns = {QStringLiteral("jj"), QStringLiteral("d1"), QStringLiteral("d2"),
                       QStringLiteral("d3"), QStringLiteral("d4")};
  k.changeRightArea = 3;  // 销售单修改
  k.listScope = documents::HeaderListScope::WorkingDate;
  // The number and the time made stay as given; the maker and the checker are typed freely.
  k.editableFields = {HeaderField::Date,  HeaderField::Maker,        HeaderField::Checker,
                      HeaderField::Memo,  HeaderField::CustomerName, HeaderField::WarehouseName,
                      HeaderField::Method};
  k.lines = documents::plainLineGrid();
  k.moveOn = documents::GridEditSettings::MoveOn::SameRowFirstColumn;
  // This choice makes the window call Frmxsd::checkCell when a quantity is left, which gives the
  // stock warning.
  k.checkedField = documents::LineField::Quantity;
  k.lookupMinChars = 4;
  k.lookupByName = false;
  k.lookupSalePrice = true;
  k.lookupPriceStyle = documents::NumberStyle::Plain;
  k.amountStyle = documents::NumberStyle::Plain;
  k.editLock = false;
  // The customer needs only a name; the warehouse must be one of the list, since its code
  // carries the stock that leaves.
  k.parties = {
      {HeaderField::CustomerCode, HeaderField::CustomerName, QString(), QString(), QString(),
       QStringLiteral("客户必须录入！"), QString()},
      {HeaderField::WarehouseCode, HeaderField::WarehouseName, QStringLiteral("warehouse"),
       QStringLiteral("cwhcode"), QStringLiteral("cwhname"), QStringLiteral("发货仓库必须录入！"),
       QStringLiteral("发货仓库不在仓库列表中，请从列表中选择！")},
  };
  k.firstLineMissing = QStringLiteral("没有商品销售明细！不须保存 ");
  k.captions = documents::standardCaptions();
  documents::DocumentCaptions& c = k.captions;
  c.window = c.title = c.printTitle = QStringLiteral("商品销售单");
  c.deleteQuestion = QStringLiteral("是否删除此销售单!");
  c.noNumber = QStringLiteral("没有单号的单据不能保存或删除！");
  // One row out of the slip's warehouse per line, at the price sold.
  k.ledgerRows = [](const DocumentHeader& h, const DocumentLine& line) {
    // The warehouse comes from the header, so all lines of a slip leave the same one. A line of 3
    // at 2.50 gives one row with sl1 3 and dj1 2.50; the amount is not worked out here.
    LedgerRow row;
    row.warehouseCode = Trim(h.warehouseCode);
    row.sl1 = RoundCents(line.quantity);
    row.dj1 = RoundCents(line.price);
    return std::vector<LedgerRow>{row};
  };
  // Returns the reason for a refusal, or an empty text when the slip may be changed or deleted.
  // Either finding alone is enough to refuse.
  k.changeRefusal = [](kv::db::Database& db, const QString& number) {
    // SELECT 1 never yields null by itself, so a null result means that no row matched.
    const bool receivable =
        !db.scalar(QStringLiteral("SELECT 1 FROM ap_bill WHERE cvouchid = ?"), {number}).isNull();
    // Only lines with sz = 1 count as sold in whole packages; a slip with other lines alone passes
    // this test.
    const bool packages =
        !db.scalar(QStringLiteral("SELECT 1 FROM xsdk1 WHERE xsdh = ? AND sz = 1"), {number})
             .isNull();
    return receivable || packages
               ? QStringLiteral("此销售单有应收款或整件销售的商品，不能在这里修改、删除！")
               : QString();
  };
  return k;
}

}  // namespace

const DocumentKind& gridSlipKind() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  // Initialisation of a local static is thread-safe in C++, and later calls return the same
  // object.
  static const DocumentKind kind = makeGridSlip();
  return kind;
}

}  // namespace sales
