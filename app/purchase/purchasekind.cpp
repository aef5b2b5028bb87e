/*
 * Describes the purchase receipt to the shared document code as data: tables, columns, grid and
 * input settings, checks and messages, plus two callbacks that work on single lines. The
 * descriptor is filled once, on the first call of purchaseKind(), and then handed out by const
 * reference. Frmjhd passes it to its base class in the constructor.
 */
#include "app/purchase/purchasekind.h"

#include "platform/text/vb.h"

namespace purchase {

using documents::DocumentKind;
using documents::HeaderField;

namespace {

DocumentKind makeKind() {
  DocumentKind k;
  k.counterName = QStringLiteral("商品进货单");
  // openReceiptQuery() spells out the same prefix, header table and number column itself, so a
  // change to one of them has to be made there too.
  k.prefix = QStringLiteral("JHD");
  k.headerTable = QStringLiteral("jhdk");
  k.numberColumn = QStringLiteral("jhdh");
  k.lineTable = QStringLiteral("jhdk1");
  // Pairs each database column with the header field it stores. Frmjhd reads fk and xsname by
  // these names when it shows a row.
  k.headerColumns = {
      {QStringLiteral("jhdh"), HeaderField::Number},
      {QStringLiteral("ddate"), HeaderField::Date},
      {QStringLiteral("cgr"), HeaderField::Handler},
      {QStringLiteral("makeer"), HeaderField::Maker},
      {QStringLiteral("shr"), HeaderField::Checker},
      {QStringLiteral("gxcode"), HeaderField::SupplierCode},
      {QStringLiteral("gxname"), HeaderField::SupplierName},
      {QStringLiteral("xsname"), HeaderField::Method},
      {QStringLiteral("whcode"), HeaderField::WarehouseCode},
      {QStringLiteral("whname"), HeaderField::WarehouseName},
      {QStringLiteral("fk"), HeaderField::PaidInFull},
  };
  k.lineBaseQuantity = true;
  k.movement = QStringLiteral("01");
  k.changeRightArea = 1;
  k.listScope = documents::HeaderListScope::WorkingDate;
  k.toolbar = documents::standardToolbar();
  k.lines = documents::stockLineGrid();
  k.moveOn = documents::GridEditSettings::MoveOn::NextRowFirstColumn;
  k.lookupMinChars = 2;
  k.lookupByName = true;
  k.lookupPriceStyle = documents::NumberStyle::TwoDecimals;
  k.amountStyle = documents::NumberStyle::TwoDecimals;
  k.editLock = true;
  // Each entry gives the code and name fields of the header, the table with its code and name
  // columns, then the message for a missing name and the one for a name not in the list.
  k.parties = {
      {HeaderField::SupplierCode, HeaderField::SupplierName, QStringLiteral("vendor"),
       QStringLiteral("cvencode"), QStringLiteral("cvenname"), QStringLiteral("供应商必须录入！"),
       QStringLiteral("供应商不在供应商列表中，请从列表中选择！")},
      {HeaderField::WarehouseCode, HeaderField::WarehouseName, QStringLiteral("warehouse"),
       QStringLiteral("cwhcode"), QStringLiteral("cwhname"), QStringLiteral("收货仓库必须录入！"),
       QStringLiteral("收货仓库不在仓库列表中，请从列表中选择！")},
  };
  k.captions = documents::standardCaptions();
  // c refers into k, so these lines replace single standard captions and leave the others as they
  // are.
  documents::DocumentCaptions& c = k.captions;
  c.window = c.title = c.printTitle = QStringLiteral("商品进货单");
  c.deleteQuestion = QStringLiteral("是否删除此进货单!");
  c.lockNote = QStringLiteral("此单不能修改、删除！");
  c.noNumber = QStringLiteral("没有单号的进货单不能保存或删除！");

  // One incoming row into the receiving warehouse per line.
  k.ledgerRows = [](const documents::DocumentHeader& h, const documents::DocumentLine& line) {
    // The warehouse comes from the header, so the rows of one receipt all go to the same
    // warehouse, under its trimmed code.
    return std::vector<documents::LedgerRow>{
        documents::standardLedgerRow(line, kv::text::Trim(h.warehouseCode))};
  };
  // The product's purchase price becomes the price of one whole package of the line.
  k.purchasePrice = [](const documents::DocumentLine& line) -> std::optional<double> {
    // The price is rounded to cents, and a value is returned for every line, never an empty
    // optional.
    return kv::text::RoundCents(line.packagePrice());
  };
  return k;
}

}  // namespace

const DocumentKind& purchaseKind() {
  // The static is initialised on the first call, and references to it stay valid until the program
  // ends.
  static const DocumentKind kind = makeKind();
  return kind;
}

}  // namespace purchase
