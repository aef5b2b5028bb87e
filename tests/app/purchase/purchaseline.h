#pragma once
// A purchase receipt line as the receipt window hands it to the document store.
#include <QString>

#include "app/documents/documentlines.h"

namespace purchase::test {

// quantity q at price p (amount q x p); gk units a package, flag a package product, zc the
// quantity counted in packages.
inline documents::DocumentLine line(const QString& code, const QString& name, const QString& unit,
                                    double q, double p, double gk, double flag, double zc) {
  documents::DocumentLine l;
  l.code = code;
  l.name = name;
  l.unit = unit;
  l.quantity = q;
  l.price = p;
  l.amount = q * p;
  l.unitsPerPackage = gk;
  l.flag = flag;
  l.byPackage = zc;
  return l;
}

}  // namespace purchase::test
