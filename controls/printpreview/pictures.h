#pragma once
// The renderer of pictures, images and charts: a picture box or image gives its picture, a
// chart a picture of itself taken for the run.
#include "controls/printpreview/export.h"
#include "controls/printpreview/pages.h"
#include "controls/printpreview/runstate.h"

namespace printpreview {

// Draws the picture of record CurCtl below the one before it, by its gap, in a preview or on
// the printer as PrintMode says; CurY does not move past it.
void PictureOut(RunState& st, const RunProps& p);

}  // namespace printpreview
