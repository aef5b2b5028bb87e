#pragma once
// Where the picker's drop-down goes.

namespace codepicker {

// A place in pixels of the host window's client area.
struct DropDownPlace {
  int top = 0;
  int height = 0;
};

// The drop-down's place for a control whose rows run from top to bottom (exclusive), with
// roomBelow pixels under it and roomAbove over it: at most 160 pixels, below when there is
// room, else above, else on the roomier side.
DropDownPlace dropDownPlace(int top, int bottom, int roomBelow, int roomAbove);

}  // namespace codepicker
