/*
 * Supplies the defaults that document kinds share: common messages, a ledger row for a line, and
 * cell editor settings derived from the kind's grid and options.
 */
#include "app/documents/documentkind.h"

#include <algorithm>

#include "platform/text/vb.h"

namespace documents {

DocumentCaptions standardCaptions() {
  DocumentCaptions c;
  c.productNotFound = QStringLiteral("商品名称编码错误!");
  c.saveFailed = QStringLiteral("保存数据出现错误!请检查");
  c.deleteFailed = QStringLiteral("删除数据出现错误!请检查");
  c.unsavedOnExit = QStringLiteral("数据没有保存，请保存数据再退出！");
  c.noRight = QStringLiteral("你没有权限使用此功能！");
  return c;
}

LedgerRow standardLedgerRow(const DocumentLine& line, const QString& warehouseCode, double sign) {
  using kv::text::RoundCents;
  LedgerRow row;
  row.warehouseCode = warehouseCode;
  // Rounding comes before the sign, so the issuing and receiving rows of a transfer cancel
  // exactly. The outgoing figures sl1 and dj1 stay 0.
  row.sl = sign * RoundCents(line.baseQuantity());
  row.dj = RoundCents(line.basePrice());
  row.dla = RoundCents(line.price);
  row.sla = sign * RoundCents(line.quantity);
  return row;
}

GridEditSettings editSettings(const DocumentKind& kind) {
  const LineGrid& g = kind.lines;
  const int code = g.column(LineField::Code);
  const int quantity = g.column(LineField::Quantity);
  const int price = g.column(LineField::Price);
  GridEditSettings s;
  s.editableColumns = {code, quantity, price};
  s.pickerColumn = code;
  s.successors = {{code, quantity}, {quantity, price}};
  s.moveOn = kind.moveOn;
  s.appendAtLastRow = true;
  s.lookupColumn = code;
  // A minimum of 2 characters gives 1 here; the floor keeps a minimum of 0 from giving -1.
  s.lookupAfterLength = std::max(0, kind.lookupMinChars - 1);
  // None must be caught first: the fixed column carries that field, so column() would return 0
  // instead of -1.
  s.checkColumn = kind.checkedField == LineField::None ? -1 : g.column(kind.checkedField);
  s.numberColumns = {quantity, price};
  return s;
}

}  // namespace documents
