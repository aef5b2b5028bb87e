#pragma once
// Text cells on a page: the preview page's FillRect and NOutText, the printed page's
// CellTextOut, the measuring of word-wrapped text, and the host's system colours. All take the
// surface to draw on and the colour of cell frames; positions are page pixels.
#include <QColor>
#include <QString>

#include "controls/printpreview/export.h"
#include "controls/printpreview/surface.h"

namespace printpreview {

// Top at which a word-wrapped text starts so that it sits centred in a cell of the height:
// top itself when its lines fill the cell, else lower by half the empty lines less 5 pixels
// plus a pixel per line. Measured in the surface's current font.
int WrapLineOffset(const Surface& measure, const QString& text, int top, int width, int height,
                   int lineHeight);

// A cell of a preview page: background, text (one line or word-wrapped) and frame, in the
// surface's font and colours. frame > 0 outlines it in the frame colour, else in the back colour.
void FillRect(Surface& s, int nLeft, int nTop, int nnWidth, int nHeight, const QString& sCaption,
              int CaptionAlign, int frame, bool WR, bool Grid, QColor gridLineColor);

// A text cell of a preview page without the grid rules of FillRect; frame > 0 outlines it.
void NOutText(Surface& s, int nLeft, int nTop, int nnWidth, int nHeight, const QString& sCaption,
              int CaptionAlign, int frame, bool WR, QColor gridLineColor);

// One text in one rectangle of a printed page. cellKind 0: a grid, list or caption cell (thin
// border, wrapped text centred by WrapLineOffset); above 0: a box (a band instead of the
// border when frameValue is 1); below 0: neither. The fill takes the surface's back colour.
void CellTextOut(Surface& s, int RectLeft, int RectTop, int RectWidth, int RectHeight,
                 const QString& CellText, int CellAlign, int FrameValue, bool WrapValue,
                 int CellKind, QColor gridLineColor, QColor cellBackColor);

// Index 0 to 20 of a host system colour (&H80000000 to &H80000014), 0 for any other value.
int SysColorIndex(qint64 colorValue);

// A host colour as RGB: a system colour through the palette, any other as &HBBGGRR.
QColor hostColor(qint64 colorValue);

}  // namespace printpreview
