#include "app/documents/documentheader.h"

namespace documents {

QString DocumentHeader::text(HeaderField f) const {
  switch (f) {
    case HeaderField::Number:
      return number;
    case HeaderField::Date:
      return date.isValid() ? date.toString(Qt::ISODate) : QString();
    case HeaderField::Handler:
      return handler;
    case HeaderField::Maker:
      return maker;
    case HeaderField::Checker:
      return checker;
    case HeaderField::SupplierCode:
      return supplierCode;
    case HeaderField::SupplierName:
      return supplierName;
    case HeaderField::Method:
      return method;
    case HeaderField::WarehouseCode:
      return warehouseCode;
    case HeaderField::WarehouseName:
      return warehouseName;
    case HeaderField::IssuingWarehouseCode:
      return issuingWarehouseCode;
    case HeaderField::IssuingWarehouseName:
      return issuingWarehouseName;
    case HeaderField::PaidInFull:
      return QString();
  }
  return QString();
}

}  // namespace documents
