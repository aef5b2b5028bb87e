#pragma once
// One drawing operation of a page, with the attributes it was drawn with, in twips from the
// top-left of the printable area. Pages are kept as lists of them: the preview shows them,
// prints them again, and the recording target writes them out as text lines.
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>
#include <vector>

#include "platform/printing/fonts.h"

class QPainter;

namespace kv::print {

struct PageOp {
  enum class Kind { Text, Line, Box, FilledBox, Circle, Point, Picture };
  Kind kind = Kind::Text;
  // Text: p1 is the top-left of the text. Line and boxes: the two corners. Circle: p1 the
  // centre. Point: p1. Picture: p1 the top-left, p2 the width and height.
  QPointF p1;
  QPointF p2;
  double radius = 0;
  QString text;
  TextFont font;
  QColor color = Qt::black;  // pen colour; the fill of a filled box; the colour of a point
  QColor fillColor = Qt::black;
  int fillStyle = 1;  // 0 solid, 1 transparent (boxes and circles)
  int drawWidth = 1;  // line width in printer dots (1/600 inch)
  int drawStyle = 0;  // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none, 6 inside
  QImage picture;
};

// A recorded page: its paper and printable sizes (twips) and what was drawn on it.
struct RecordedPage {
  double paperWidth = 0;
  double paperHeight = 0;
  double scaleWidth = 0;
  double scaleHeight = 0;
  std::vector<PageOp> ops;
};

// Paints the operation on a painter whose coordinates are twips from the top-left of the
// printable area.
void paintOp(QPainter& painter, const PageOp& op);

// The operation as one text line, e.g. `text 1440,720 宋体 10 bold "合计"` or
// `line 0,0 1440,0 w1`. Numbers are written without trailing zeros.
QString describeOp(const PageOp& op);

// A number of twips as the text lines write it (shortest form, no trailing zeros).
QString twipsText(double v);

}  // namespace kv::print
