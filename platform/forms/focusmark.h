#pragma once
// A focused button shows it: the application's style draws a frame in the highlight colour
// inside every push or tool button that has the focus, so that whoever works from the keyboard
// sees which button Enter presses.

namespace kv::forms {

// Puts the marking style over the application's style. Installing it again does nothing.
void installFocusMark();

}  // namespace kv::forms
