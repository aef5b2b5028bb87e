#pragma once
// Window measures given in twips (1/1440 inch) as the screen's pixels: the screen is taken at
// 96 pixels per inch, so one pixel is 15 twips.
namespace kv::forms {

inline constexpr long long kTwipsPerInch = 1440;
inline constexpr long long kPixelsPerInch = 96;
inline constexpr int kTwipsPerPixel = static_cast<int>(kTwipsPerInch / kPixelsPerInch);

// Rounded to the nearest pixel.
constexpr int twipsToPixels(int twips) {
  return static_cast<int>((twips * kPixelsPerInch + kTwipsPerInch / 2) / kTwipsPerInch);
}

constexpr int pixelsToTwips(int pixels) {
  return static_cast<int>(pixels * kTwipsPerInch / kPixelsPerInch);
}

}  // namespace kv::forms
