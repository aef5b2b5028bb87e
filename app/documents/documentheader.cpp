/*
 * Reads and writes the text fields of a document header by their HeaderField value. One switch
 * turns the field into a pointer to member, and both the reader and the writer go through it, so a
 * field added there works in both directions. Date and PaidInFull have no text member and are
 * handled apart.
 */
#include "app/documents/documentheader.h"

#include "platform/text/dates.h"

namespace documents {

namespace {

// The member holding a text field, nullptr for Date and PaidInFull.
QString DocumentHeader::*textMember(HeaderField f) {
  switch (f) {
    case HeaderField::Number:
      return &DocumentHeader::number;
    case HeaderField::Handler:
      return &DocumentHeader::handler;
    case HeaderField::Maker:
      return &DocumentHeader::maker;
    case HeaderField::Checker:
      return &DocumentHeader::checker;
    case HeaderField::SupplierCode:
      return &DocumentHeader::supplierCode;
    case HeaderField::SupplierName:
      return &DocumentHeader::supplierName;
    case HeaderField::CustomerCode:
      return &DocumentHeader::customerCode;
    case HeaderField::CustomerName:
      return &DocumentHeader::customerName;
    case HeaderField::Method:
      return &DocumentHeader::method;
    case HeaderField::WarehouseCode:
      return &DocumentHeader::warehouseCode;
    case HeaderField::WarehouseName:
      return &DocumentHeader::warehouseName;
    case HeaderField::IssuingWarehouseCode:
      return &DocumentHeader::issuingWarehouseCode;
    case HeaderField::IssuingWarehouseName:
      return &DocumentHeader::issuingWarehouseName;
    case HeaderField::Memo:
      return &DocumentHeader::memo;
    case HeaderField::Time:
      return &DocumentHeader::time;
    case HeaderField::Date:
    case HeaderField::PaidInFull:
      break;
  }
  // Both callers test for this null before using the pointer; dereferencing a null member pointer
  // is undefined.
  return nullptr;
}

}  // namespace

QString DocumentHeader::text(HeaderField f) const {
  // The date must be taken first, since textMember has no member for it and the result would be
  // empty.
  if (f == HeaderField::Date) return kv::text::dateText(date);
  const auto member = textMember(f);
  return member ? this->*member : QString();
}

bool DocumentHeader::setText(HeaderField f, const QString& value) {
  const auto member = textMember(f);
  if (!member) return false;
  // The value is stored as given, without trimming.
  this->*member = value;
  return true;
}

}  // namespace documents
