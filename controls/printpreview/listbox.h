#pragma once
// The renderer of list boxes: the items down one column after another, as many as the box
// shows rows, with the check boxes of a checked list.
#include <QColor>

#include "controls/printpreview/export.h"
#include "controls/printpreview/runstate.h"

namespace printpreview {

// Draws the list box of record CurCtl at CurY, where the text renderer has placed it, in the
// text colour and with rows from the line height that renderer measured; CurY stays at the
// list's top.
void ListBoxOut(RunState& st, QColor textColor, int lineHeight);

}  // namespace printpreview
