#include "controls/printpreview/printpreview.h"

#include <cmath>

namespace printpreview {

QString libraryTitle() {
  return KORVANE_BRANNOCK ? QStringLiteral("Orvelle") : QStringLiteral("Quillon");
}

ControlError::ControlError(int number, const QString& message)
    : std::runtime_error(message.toStdString()), number_(number) {}

QString numberText(long long n) {
  return n < 0 ? QString::number(n) : QStringLiteral(" ") + QString::number(n);
}

long long roundEven(double value) { return static_cast<long long>(std::nearbyint(value)); }

}  // namespace printpreview
