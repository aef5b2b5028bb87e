#pragma once
// The renderers of the line and shape controls (figurecontrols.h).
#include "controls/printpreview/figurecontrols.h"
#include "controls/printpreview/pages.h"
#include "controls/printpreview/runstate.h"

namespace printpreview {

// Draw the line or shape of record CurCtl below the one before it, by its gap; neither moves
// CurY past what it drew.
void LineCtlOut(RunState& st, const RunProps& p);
void ShapeCtlOut(RunState& st, const RunProps& p);

}  // namespace printpreview
