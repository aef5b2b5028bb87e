/*
 * Formats numbers with a leading blank for the sign and rounds fractions to whole pixels.
 */
#include "controls/printpreview/numbers.h"

#include <cmath>

namespace printpreview {

QString numberText(long long n) {
  return n < 0 ? QString::number(n) : QStringLiteral(" ") + QString::number(n);
}

// nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2, 3.5 gives 4.
long long roundEven(double value) { return static_cast<long long>(std::nearbyint(value)); }

}  // namespace printpreview
