#pragma once
// The print-and-preview control's library, built twice from these sources: Quillon, and its
// earlier build Brannock (KORVANE_BRANNOCK set).
#include <QString>

namespace printpreview {

// The library's title, the caption of its message boxes: "Quillon", or Brannock's "Orvelle".
QString libraryTitle();

}  // namespace printpreview
