#pragma once
// The renderer of text controls (labels, text boxes, combo boxes, masked edit boxes): the box
// at its place on the page in the control's font and colours, a multi-line text split over
// pages by whole lines.
#include <QFont>
#include <QString>
#include <vector>

#include "controls/printpreview/export.h"
#include "controls/printpreview/pages.h"
#include "controls/printpreview/runstate.h"

class QWidget;

namespace printpreview {

// Where each line of a text starts when it is wrapped at the width in the font.
std::vector<int> wrapLines(const QString& text, const QFont& font, int width);

// Draws the control of record CurCtl at CurY and leaves CurY below it; a preview or a print
// as PrintMode says.
void TextCtlOut(RunState& st, const RunProps& p);

}  // namespace printpreview
