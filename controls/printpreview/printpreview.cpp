/*
 * Names the library for its build and keeps an error's message as UTF-8, which message() decodes.
 */
#include "controls/printpreview/printpreview.h"

namespace printpreview {

QString libraryTitle() {
  return KORVANE_BRANNOCK ? QStringLiteral("Orvelle") : QStringLiteral("Quillon");
}

ControlError::ControlError(int number, const QString& message)
    : std::runtime_error(message.toStdString()), number_(number) {}

}  // namespace printpreview
