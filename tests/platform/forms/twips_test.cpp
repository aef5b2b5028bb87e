#include "platform/forms/twips.h"

#include <gtest/gtest.h>

// One pixel is 15 twips; a measure between two pixels goes to the nearer one.
TEST(Twips, TwipsBecomeTheNearestPixelAndPixelsComeBackWhole) {
  const struct {
    int twips;
    int pixels;
  } cases[] = {{0, 0}, {7, 0}, {8, 1}, {15, 1}, {22, 1}, {23, 2}, {1440, 96}, {3600, 240}};
  for (const auto& c : cases) EXPECT_EQ(kv::forms::twipsToPixels(c.twips), c.pixels) << c.twips;
  for (int pixels : {0, 1, 96, 1000}) {
    EXPECT_EQ(kv::forms::pixelsToTwips(pixels), pixels * 15);
    EXPECT_EQ(kv::forms::twipsToPixels(kv::forms::pixelsToTwips(pixels)), pixels);
  }
}
