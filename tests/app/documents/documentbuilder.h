#pragma once
// Documents as a window hands them to a document store, built in tests by naming only what
// matters to the case:
//
//   const std::vector<DocumentLine> lines = {
//       documentLine("P1", "可乐", "箱", 2, 60).packedBy(12).packageProduct().byPackage(),
//       documentLine("P2", "饼干", "包", 5, 2.5)};
//   DocumentHeader h = documentHeader(QDate(2024, 3, 15))
//                          .maker("admin")
//                          .supplier("V1", "东方批发")
//                          .warehouse("01", "总仓")
//                          .totalOf(lines);
//
// Both convert to the store's types where one is expected; a field not named stays as the
// store's type leaves it (empty, 0, false).
#include <QDate>
#include <QString>
#include <vector>

#include "app/documents/documentheader.h"
#include "app/documents/documentlines.h"
#include "platform/text/vb.h"

namespace kv::test {

// A line of `quantity` at `price`, its amount quantity x price as it stands (the store rounds
// it to cents).
class LineBuilder {
 public:
  LineBuilder(const QString& code, const QString& name, const QString& unit, double quantity,
              double price) {
    line_.code = code;
    line_.name = name;
    line_.unit = unit;
    line_.quantity = quantity;
    line_.price = price;
    line_.amount = quantity * price;
  }
  // gk: the base units in a package of the product.
  LineBuilder& packedBy(double unitsPerPackage) {
    line_.unitsPerPackage = unitsPerPackage;
    return *this;
  }
  // flag: the product is one handled in whole packages.
  LineBuilder& packageProduct(bool packaged = true) {
    line_.flag = packaged ? 1 : 0;
    return *this;
  }
  // zc: 1 when the quantity counts whole packages; any other mark is stored as given.
  LineBuilder& byPackage(double mark = 1) {
    line_.byPackage = mark;
    return *this;
  }

  operator documents::DocumentLine() const { return line_; }

 private:
  documents::DocumentLine line_;
};

inline LineBuilder documentLine(const QString& code, const QString& name, const QString& unit,
                                double quantity, double price) {
  return LineBuilder(code, name, unit, quantity, price);
}

// A header of a date; every party is given as the list entry's code and the box's name.
class HeaderBuilder {
 public:
  explicit HeaderBuilder(const QDate& date) { h_.date = date; }

  HeaderBuilder& maker(const QString& name) {
    h_.maker = name;
    return *this;
  }
  HeaderBuilder& handler(const QString& name) {
    h_.handler = name;
    return *this;
  }
  HeaderBuilder& checker(const QString& name) {
    h_.checker = name;
    return *this;
  }
  HeaderBuilder& method(const QString& name) {
    h_.method = name;
    return *this;
  }
  HeaderBuilder& memo(const QString& text) {
    h_.memo = text;
    return *this;
  }
  HeaderBuilder& time(const QString& text) {
    h_.time = text;
    return *this;
  }
  HeaderBuilder& supplier(const QString& code, const QString& name) {
    h_.supplierCode = code;
    h_.supplierName = name;
    return *this;
  }
  HeaderBuilder& customer(const QString& code, const QString& name) {
    h_.customerCode = code;
    h_.customerName = name;
    return *this;
  }
  // A customer typed by name alone, no list entry chosen.
  HeaderBuilder& customer(const QString& name) { return customer(QString(), name); }
  // The receiving warehouse (the shipping one of a sales document).
  HeaderBuilder& warehouse(const QString& code, const QString& name) {
    h_.warehouseCode = code;
    h_.warehouseName = name;
    return *this;
  }
  // The warehouse a transfer issues from.
  HeaderBuilder& issuingWarehouse(const QString& code, const QString& name) {
    h_.issuingWarehouseCode = code;
    h_.issuingWarehouseName = name;
    return *this;
  }
  HeaderBuilder& total(double amount) {
    h_.total = amount;
    return *this;
  }
  // The total as the totals row sums the lines: their amounts in whole cents.
  HeaderBuilder& totalOf(const std::vector<documents::DocumentLine>& lines) {
    qint64 cents = 0;
    for (const documents::DocumentLine& l : lines) cents += kv::text::ToCents(l.amount);
    return total(static_cast<double>(cents) / 100);
  }
  HeaderBuilder& paidInFull(bool paid = true) {
    h_.paidInFull = paid;
    return *this;
  }

  operator documents::DocumentHeader() const { return h_; }

 private:
  documents::DocumentHeader h_;
};

inline HeaderBuilder documentHeader(const QDate& date) { return HeaderBuilder(date); }

}  // namespace kv::test
