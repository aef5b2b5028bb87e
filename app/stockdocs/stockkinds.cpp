/*
 * Describes opening stock, stocktaking and transfer as data for the shared document window. Each
 * make function starts from baseKind and then changes what differs, such as header columns,
 * captions, parties or ledger rows. The callbacks stored in a kind turn a document line into
 * ledger rows or a purchase price. The public functions build a kind once and hand out a reference
 * to that one object.
 */
#include "app/stockdocs/stockkinds.h"

#include "platform/text/vb.h"

namespace stockdocs {

using documents::DocumentHeader;
using documents::DocumentKind;
using documents::DocumentLine;
using documents::HeaderField;
using documents::LedgerRow;
using documents::PartyRule;
using kv::text::Trim;

namespace {

const QString kReceivingBlank = QStringLiteral("收货仓库必须录入！");
const QString kReceivingUnknown = QStringLiteral("收货仓库不在仓库列表中，请从列表中选择！");

// The rule joins the header's code and name fields to the table and columns they are looked up in,
// followed by the messages for a blank and for an unknown warehouse.
PartyRule receivingWarehouse() {
  return {HeaderField::WarehouseCode, HeaderField::WarehouseName, QStringLiteral("warehouse"),
          QStringLiteral("cwhcode"),  QStringLiteral("cwhname"),  kReceivingBlank,
          kReceivingUnknown};
}

// What the three kinds share: the stock lines grid without a base-quantity column, lookup by
// the exact code of more than 3 characters, plain numbers, no lock, rights area 1 for changes.
DocumentKind baseKind(const QString& counter, const QString& prefix, const QString& header,
                      const QString& lines, const QString& movement) {
  DocumentKind k;
  k.counterName = counter;
  k.prefix = prefix;
  k.headerTable = header;
  k.numberColumn = QStringLiteral("jhdh");
  k.lineTable = lines;
  k.lineBaseQuantity = false;
  k.movement = movement;
  k.changeRightArea = 1;
  // A default that the transfer narrows to the working date; opening stock and stocktaking keep
  // it.
  k.listScope = documents::HeaderListScope::All;
  k.editableFields = {HeaderField::Date, HeaderField::Maker, HeaderField::Checker};
  k.toolbar = documents::standardToolbar();
  k.lines = documents::stockLineGrid();
  k.moveOn = documents::GridEditSettings::MoveOn::SameRowFirstColumn;
  k.lookupMinChars = 4;
  k.lookupByName = false;
  k.lookupPriceStyle = documents::NumberStyle::Plain;
  k.amountStyle = documents::NumberStyle::Plain;
  k.editLock = false;
  k.parties = {receivingWarehouse()};
  k.captions = documents::standardCaptions();
  // A reference into k, so the two texts set through it change the kind that is returned.
  documents::DocumentCaptions& c = k.captions;
  // Stocktaking and transfer keep this question; opening stock puts its own in its place.
  c.deleteQuestion = QStringLiteral("是否删除此进货单!");
  c.noNumber = QStringLiteral("没有单号的单据不能保存或删除！");
  // One row into the document's warehouse per line; a stocktaking line carries its sign.
  k.ledgerRows = [](const DocumentHeader& h, const DocumentLine& line) {
    // The code is trimmed so that blanks around it do not end up in the ledger's warehouse column.
    return std::vector<LedgerRow>{documents::standardLedgerRow(line, Trim(h.warehouseCode))};
  };
  return k;
}

// Header columns of opening stock and stocktaking (the supplier code stays empty).
std::vector<documents::HeaderColumn> singleWarehouseColumns() {
  // Pairs a column of the header table with the field it holds. The warehouse pair is the one that
  // a transfer uses for its receiving side, so the party rule of baseKind fits all three kinds.
  return {
      {QStringLiteral("jhdh"), HeaderField::Number},
      {QStringLiteral("ddate"), HeaderField::Date},
      {QStringLiteral("gxcode"), HeaderField::SupplierCode},
      {QStringLiteral("makeer"), HeaderField::Maker},
      {QStringLiteral("shr"), HeaderField::Checker},
      {QStringLiteral("whcode"), HeaderField::WarehouseCode},
      {QStringLiteral("whname"), HeaderField::WarehouseName},
  };
}

DocumentKind makeOpeningStock() {
  DocumentKind k = baseKind(QStringLiteral("商品初始化"), QStringLiteral("CSD"),
                            QStringLiteral("csdk"), QStringLiteral("csdk1"), QStringLiteral("03"));
  k.headerColumns = singleWarehouseColumns();
  // 帮助 and 查询 are never shown here.
  k.hiddenButtons = {documents::kCmdHelp, documents::kCmdQuery};
  // One text serves the window, the title and the print; stocktaking needs a separate window text.
  k.captions.window = k.captions.title = k.captions.printTitle = QStringLiteral("商品初始化");
  k.captions.deleteQuestion = QStringLiteral("是否删除此初始单!");
  // The product's purchase price becomes the price of one whole package of the line.
  k.purchasePrice = [](const DocumentLine& line) -> std::optional<double> {
    // Rounded to cents before it is handed on. The other two kinds leave purchasePrice unset.
    return kv::text::RoundCents(line.packagePrice());
  };
  return k;
}

DocumentKind makeStocktaking() {
  DocumentKind k = baseKind(QStringLiteral("商品盘点"), QStringLiteral("PDD"),
                            QStringLiteral("pddk"), QStringLiteral("pddk1"), QStringLiteral("04"));
  k.headerColumns = singleWarehouseColumns();
  k.captions.window = QStringLiteral("商品盘点单");
  k.captions.title = k.captions.printTitle = QStringLiteral("商品盘点");
  return k;
}

DocumentKind makeTransfer() {
  DocumentKind k = baseKind(QStringLiteral("商品调拔单"), QStringLiteral("TBD"),
                            QStringLiteral("tbdk"), QStringLiteral("tbdk1"), QStringLiteral("05"));
  k.headerColumns = {
      {QStringLiteral("jhdh"), HeaderField::Number},
      {QStringLiteral("ddate"), HeaderField::Date},
      {QStringLiteral("cgr"), HeaderField::Handler},
      {QStringLiteral("makeer"), HeaderField::Maker},
      {QStringLiteral("shr"), HeaderField::Checker},
      {QStringLiteral("whcode1"), HeaderField::IssuingWarehouseCode},
      {QStringLiteral("whname1"), HeaderField::IssuingWarehouseName},
      {QStringLiteral("whcode"), HeaderField::WarehouseCode},
      {QStringLiteral("whname"), HeaderField::WarehouseName},
  };
  k.listScope = documents::HeaderListScope::WorkingDate;
  // The handler is added here because the transfer alone has a column for it, cgr.
  k.editableFields.push_back(HeaderField::Handler);
  // The issuing warehouse is checked first; both may be the same warehouse.
  k.parties.insert(k.parties.begin(),
                   PartyRule{HeaderField::IssuingWarehouseCode, HeaderField::IssuingWarehouseName,
                             QStringLiteral("warehouse"), QStringLiteral("cwhcode"),
                             QStringLiteral("cwhname"), QStringLiteral("出货仓必须录入！"),
                             QStringLiteral("出货仓不在仓库列表中，请从列表中选择！")});
  k.captions.window = k.captions.title = k.captions.printTitle = QStringLiteral("商品调拔单");
  // Into the receiving warehouse, then out of the issuing one: the total stock stays.
  k.ledgerRows = [](const DocumentHeader& h, const DocumentLine& line) {
    // A line of 5 gives +5 for the receiving and -5 for the issuing warehouse. If both are the
    // same warehouse, the two rows cancel out. This replaces the single-row callback of baseKind.
    return std::vector<LedgerRow>{
        documents::standardLedgerRow(line, Trim(h.warehouseCode)),
        documents::standardLedgerRow(line, Trim(h.issuingWarehouseCode), -1)};
  };
  return k;
}

}  // namespace

const DocumentKind& openingStockKind() {
  // Built at the first call and kept until the program ends, so a window may hold the reference.
  // It is const because all windows of the kind share it.
  static const DocumentKind kind = makeOpeningStock();
  return kind;
}

const DocumentKind& stocktakingKind() {
  static const DocumentKind kind = makeStocktaking();
  return kind;
}

const DocumentKind& transferKind() {
  static const DocumentKind kind = makeTransfer();
  return kind;
}

}  // namespace stockdocs
