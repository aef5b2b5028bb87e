#include "controls/printpreview/printpreview.h"

namespace printpreview {

QString libraryTitle() {
  return KORVANE_BRANNOCK ? QStringLiteral("Orvelle") : QStringLiteral("Quillon");
}

}  // namespace printpreview
