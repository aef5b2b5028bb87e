#pragma once
// Window measures given in twips (1/1440 inch) as the screen's pixels: the screen is taken at
// 96 pixels per inch, so one pixel is 15 twips.
namespace kv::forms {

// Rounded to the nearest pixel.
int twipsToPixels(int twips);
int pixelsToTwips(int pixels);

}  // namespace kv::forms
