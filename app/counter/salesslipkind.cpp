/*
 * Builds the document kind of the sales slip once, on the first call, and gives each caller a
 * reference to that same constant object.
 */
#include "app/counter/salesslipkind.h"

namespace counter {

const documents::DocumentKind& salesSlipKind() {
  static const documents::DocumentKind kind = [] {
    documents::DocumentKind k;
    k.counterName = QStringLiteral("商品销售单");
    k.prefix = QStringLiteral("XSD");
    k.headerTable = QStringLiteral("xsdk");
    k.numberColumn = QStringLiteral("xsdh");
    k.lineTable = QStringLiteral("xsdk1");
    k.movement = QStringLiteral("02");
    return k;
  }();
  return kind;
}

}  // namespace counter
