#pragma once
// The renderer of check boxes and option buttons: the caption as a text cell and beside it a
// mark of fixed pixel size showing the value (a box with a tick, a circle with a dot).
#include "controls/printpreview/export.h"
#include "controls/printpreview/pages.h"
#include "controls/printpreview/runstate.h"

namespace printpreview {

// Draws the check box or option button of record CurCtl at CurY, where the text renderer has
// already placed it; CurY does not move past the control.
void CheckOptOut(RunState& st);

// The earlier build's check boxes and option buttons, which come here straight from the walker:
// the gap, a new page when the control's top is past the foot margin, the caption font, and
// then the control as above.
void CheckOptPageOut(RunState& st, const RunProps& p);

}  // namespace printpreview
