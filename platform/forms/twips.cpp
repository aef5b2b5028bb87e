/*
 * Converts between twips and pixels in 64-bit arithmetic.
 */
#include "platform/forms/twips.h"

namespace kv::forms {

namespace {

constexpr long long kTwipsPerInch = 1440;
constexpr long long kPixelsPerInch = 96;

}  // namespace

int twipsToPixels(int twips) {
  // Adding half the divisor rounds: 22 twips give 1 pixel, 23 give 2.
  return static_cast<int>((twips * kPixelsPerInch + kTwipsPerInch / 2) / kTwipsPerInch);
}

int pixelsToTwips(int pixels) { return static_cast<int>(pixels * kTwipsPerInch / kPixelsPerInch); }

}  // namespace kv::forms
