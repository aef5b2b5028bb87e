#pragma once
// The header of a stock document as the window's header boxes hold it. Each kind writes the
// fields its header table has (DocumentKind::headerColumns); the others stay unused.
#include <QDate>
#include <QString>

namespace documents {

// The fields a header column can be written from.
enum class HeaderField {
  Number,                // 单号 (jhdh)
  Date,                  // 日期 (ddate)
  Handler,               // 经手人 (cgr)
  Maker,                 // 制单 (makeer)
  Checker,               // 审核 (shr)
  SupplierCode,          // gxcode
  SupplierName,          // gxname
  CustomerCode,          // customer of a sales document (kfbm)
  CustomerName,          // kfname
  Method,                // 进货方式 (xsname)
  WarehouseCode,         // receiving warehouse (whcode)
  WarehouseName,         // whname
  IssuingWarehouseCode,  // issuing warehouse of a transfer (whcode1)
  IssuingWarehouseName,  // whname1
  PaidInFull,            // 已付款 (fk)
  Memo,                  // 备注 (memo)
  Time,                  // 制单时间, the time of day the document was made (ttime)
};

struct DocumentHeader {
  QString number;  // ignored by a new document's save, which takes its own
  QDate date;      // stored as "yyyy-MM-dd"; an invalid date is stored as null
  QString handler, maker, checker;
  // Supplier, customer and warehouses: the name is the box text, the code the list entry's code
  // (empty when the text is none of the list's entries; the save then refuses the document).
  QString supplierCode, supplierName;
  QString customerCode, customerName;
  QString method;
  QString warehouseCode, warehouseName;
  QString issuingWarehouseCode, issuingWarehouseName;
  QString memo, time;
  double total = 0;  // ja1: the amount total of the totals row (rounded to cents when stored)
  bool paidInFull = false;  // 已付款 ticked: ja2 = total
  // As stored (filled by DocumentStore::load; ignored by the save, which computes them).
  double paid = 0;         // ja2
  double outstanding = 0;  // ja3

  QString text(HeaderField f) const;  // the text of a field (the date as yyyy-MM-dd; "" for fk)
  // Sets a text field; false (nothing set) for Date and PaidInFull.
  bool setText(HeaderField f, const QString& value);
};

}  // namespace documents
