#include "controls/printpreview/printpreview.h"

#include <gtest/gtest.h>

// The same tests run against Quillon and against Brannock.
TEST(PrintPreviewLibrary, CarriesTheTitleOfItsBuild) {
  EXPECT_EQ(printpreview::libraryTitle(), KORVANE_BRANNOCK ? "Orvelle" : "Quillon");
}
