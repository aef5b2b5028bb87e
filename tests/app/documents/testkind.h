#pragma once
// A document kind of the tests' own, shaped like the later sales documents rather than the
// purchase receipt: seven grid columns, header boxes typed into while entering, every document
// in its header list, a customer that needs only a name, Enter returning to the first column
// of the same line, a quantity check, two buttons hidden; and a window of that kind.
#include <QGridLayout>
#include <QLineEdit>
#include <vector>

#include "app/documents/documentkind.h"
#include "app/documents/documentwindow.h"
#include "platform/text/vb.h"

namespace kv::test {

inline const documents::DocumentKind& testSlipKind() {
  using namespace documents;
  static const DocumentKind kind = [] {
    DocumentKind k;
    k.counterName = QStringLiteral("商品销售单");
    k.prefix = QStringLiteral("XSD");
    k.headerTable = QStringLiteral("xsdk");
    k.numberColumn = QStringLiteral("xsdh");
    k.lineTable = QStringLiteral("xsdk1");
    k.headerColumns = {
        {QStringLiteral("xsdh"), HeaderField::Number},
        {QStringLiteral("ddate"), HeaderField::Date},
        {QStringLiteral("makeer"), HeaderField::Maker},
        {QStringLiteral("shr"), HeaderField::Checker},
        {QStringLiteral("memo"), HeaderField::Memo},
        {QStringLiteral("ttime"), HeaderField::Time},
        {QStringLiteral("kfbm"), HeaderField::CustomerCode},
        {QStringLiteral("kfname"), HeaderField::CustomerName},
        {QStringLiteral("whcode"), HeaderField::WarehouseCode},
        {QStringLiteral("whname"), HeaderField::WarehouseName},
    };
    k.lineBaseQuantity = false;
    k.movement = QStringLiteral("02");
    k.listScope = HeaderListScope::All;
    k.editableFields = {HeaderField::Date, HeaderField::Memo, HeaderField::CustomerName};
    k.hiddenButtons = {kCmdPreview, kCmdCheck};
    k.lines = plainLineGrid();
    k.moveOn = GridEditSettings::MoveOn::SameRowFirstColumn;
    k.checkedField = LineField::Quantity;
    k.lookupMinChars = 4;
    k.lookupByName = false;
    k.lookupPriceStyle = NumberStyle::Plain;
    k.amountStyle = NumberStyle::Plain;
    k.editLock = false;
    k.parties = {{HeaderField::CustomerCode, HeaderField::CustomerName, QString(), QString(),
                  QString(), QStringLiteral("客户必须录入！"), QString()}};
    k.captions.window = k.captions.title = QStringLiteral("商品销售单");
    k.captions.deleteQuestion = QStringLiteral("是否删除此销售单!");
    k.captions.productNotFound = QStringLiteral("商品名称编码错误!");
    k.captions.saveFailed = QStringLiteral("保存数据出现错误!请检查");
    k.captions.deleteFailed = QStringLiteral("删除数据出现错误!请检查");
    k.captions.noNumber = QStringLiteral("没有单号的销售单不能保存或删除！");
    k.captions.unsavedOnExit = QStringLiteral("数据没有保存，请保存数据再退出！");
    // One issuing row per line out of the shipping warehouse.
    k.ledgerRows = [](const DocumentHeader& h, const DocumentLine& line) {
      return std::vector<LedgerRow>{standardLedgerRow(line, kv::text::Trim(h.warehouseCode), -1)};
    };
    return k;
  }();
  return kind;
}

// A window of the test kind: boxes Text1_0 to Text1_6 (number, date, maker, checker, memo,
// time, customer); the warehouse is fixed to 01 总仓. It records the cell checks asked for.
class TestSlipWindow : public documents::DocumentWindow {
 public:
  struct Check {
    int row;
    QString text;
  };
  std::vector<Check> checks;

  TestSlipWindow() : DocumentWindow(testSlipKind()) {
    using documents::HeaderField;
    const struct {
      HeaderField field;
      const char* column;
    } boxes[] = {{HeaderField::Number, "xsdh"},        {HeaderField::Date, "ddate"},
                 {HeaderField::Maker, "makeer"},       {HeaderField::Checker, "shr"},
                 {HeaderField::Memo, "memo"},          {HeaderField::Time, "ttime"},
                 {HeaderField::CustomerName, "kfname"}};
    int i = 0;
    for (const auto& b : boxes) {
      QLineEdit* box = headerBox(i, b.field, QString::fromLatin1(b.column));
      headerLayout()->addWidget(box, i / 4, i % 4);
      ++i;
    }
    resize(760, 600);
    load();
  }

 protected:
  documents::DocumentHeader readHeader() const override {
    documents::DocumentHeader h = DocumentWindow::readHeader();
    h.warehouseCode = QStringLiteral("01");
    h.warehouseName = QStringLiteral("总仓");
    return h;
  }
  void checkCell(int row, const QString& typed) override { checks.push_back({row, typed}); }
};

}  // namespace kv::test
