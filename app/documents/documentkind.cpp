#include "app/documents/documentkind.h"

#include "platform/text/vb.h"

namespace documents {

LedgerRow standardLedgerRow(const DocumentLine& line, const QString& warehouseCode, double sign) {
  using kv::text::RoundCents;
  LedgerRow row;
  row.warehouseCode = warehouseCode;
  row.sl = sign * RoundCents(line.baseQuantity());
  row.dj = RoundCents(line.basePrice());
  row.dla = RoundCents(line.price);
  row.sla = sign * RoundCents(line.quantity);
  return row;
}

}  // namespace documents
