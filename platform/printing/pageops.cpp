/*
 * Turns a recorded page operation either into strokes on a painter or into one line of text.
 * paintOp and describeOp switch over the same kinds and read the same fields, so a new kind or
 * attribute has to be handled in both. Neither keeps state between calls: paintOp restores the
 * painter it was given. Positions and sizes are twips throughout, while line widths start as
 * printer dots and are converted on painting.
 */
#include "platform/printing/pageops.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace kv::print {

namespace {

// One printer dot of the line widths: the widths are given in dots of a 600 dpi printer.
constexpr double kTwipsPerDot = 1440.0 / 600.0;
// Width of the outline that makes a face without a bold one look bold, per em.
constexpr double kBoldStroke = 0.035;

// Values outside 1 to 5 draw solid, which covers 0 as well as 6 (inside): that line is centred on
// its path like the others.
Qt::PenStyle penStyle(int drawStyle) {
  switch (drawStyle) {
    case 1:
      return Qt::DashLine;
    case 2:
      return Qt::DotLine;
    case 3:
      return Qt::DashDotLine;
    case 4:
      return Qt::DashDotDotLine;
    case 5:
      return Qt::NoPen;
    default:
      return Qt::SolidLine;
  }
}

// A pen of drawWidth dots that is never thinner than drawWidth device pixels, so that a line
// stays visible on the screen at any zoom and a wider border stays wider.
QPen pagePen(const QPainter& painter, const PageOp& op) {
  // Device pixels per twip. Width 1 is 2.4 twips, but at a scale of 0.05 one pixel is 20 twips, so
  // the pen becomes 20 twips wide, and width 2 becomes 40. A scale of 0, as under a quarter turn,
  // skips this minimum and avoids dividing by zero.
  const double scale = std::abs(painter.worldTransform().m11());
  double width = std::max(1, op.drawWidth) * kTwipsPerDot;
  if (scale > 0) width = std::max(width, std::max(1, op.drawWidth) / scale);
  QPen pen(op.color, width, penStyle(op.drawStyle), Qt::SquareCap, Qt::MiterJoin);
  return pen;
}

// Only style 0 fills; every other value leaves the inside untouched.
QBrush fillBrush(const PageOp& op) {
  return op.fillStyle == 0 ? QBrush(op.fillColor) : QBrush(Qt::NoBrush);
}

QString point(const QPointF& p) { return twipsText(p.x()) + u',' + twipsText(p.y()); }

QString colorText(const QColor& c) { return c.name(QColor::HexRgb); }

// " w2", plus the style when it is not solid.
QString penText(const PageOp& op) {
  // Width 2, style 1 and pure red give " w2 s1 #ff0000"; a solid black line of width 1 gives just
  // " w1".
  QString s = QStringLiteral(" w") + QString::number(op.drawWidth);
  if (op.drawStyle != 0) s += QStringLiteral(" s") + QString::number(op.drawStyle);
  if (op.color != QColor(Qt::black)) s += u' ' + colorText(op.color);
  return s;
}

QString fillText(const PageOp& op) {
  return op.fillStyle == 0 ? QStringLiteral(" fill ") + colorText(op.fillColor) : QString();
}

}  // namespace

QString twipsText(double v) {
  if (v == 0) return QStringLiteral("0");  // also -0
  // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is written as 0.3, and 1440.0 as
  // 1440.
  return QString::number(v, 'g', 15);
}

void paintOp(QPainter& painter, const PageOp& op) {
  // Pen, brush, font and render hints set for this operation must not leak into the next one.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  switch (op.kind) {
    case PageOp::Kind::Text: {
      if (op.text.isEmpty()) break;
      const QFont font = qtFont(op.font);
      // drawText places text by its baseline while p1 is the top: a top of 720 with an ascent of
      // 170 gives a baseline at 890.
      const QPointF baseline(op.p1.x(), op.p1.y() + fontAscent(op.font));
      painter.setFont(font);
      painter.setPen(op.color);
      painter.drawText(baseline, op.text);
      if (needsSyntheticBold(op.font)) {
        // Thickens the strokes by an outline of the glyphs; the text itself stays text.
        QPainterPath outline;
        outline.addText(baseline, font, op.text);
        // The pixel size is the font height in twips, so 10 points is 200 and the stroke 7 twips
        // wide, half of it outside the glyph edge.
        painter.strokePath(outline, QPen(op.color, font.pixelSize() * kBoldStroke));
      }
      break;
    }
    case PageOp::Kind::Line:
      painter.setPen(pagePen(painter, op));
      painter.drawLine(op.p1, op.p2);
      break;
    case PageOp::Kind::Box:
      painter.setPen(pagePen(painter, op));
      painter.setBrush(fillBrush(op));
      // The corners may come in any order: 1440,720 to 0,0 becomes a rectangle at 0,0 of 1440 by
      // 720.
      painter.drawRect(QRectF(op.p1, op.p2).normalized());
      break;
    case PageOp::Kind::FilledBox:
      // Without a pen the box ends exactly at its corners. Its fill is the pen colour; fillColor
      // and fillStyle play no part.
      painter.setPen(Qt::NoPen);
      painter.setBrush(op.color);
      painter.drawRect(QRectF(op.p1, op.p2).normalized());
      break;
    case PageOp::Kind::Circle:
      painter.setPen(pagePen(painter, op));
      painter.setBrush(fillBrush(op));
      painter.drawEllipse(op.p1, op.radius, op.radius);
      break;
    case PageOp::Kind::Point: {
      // A point is a square centred on p1: width 1 gives a half side of 1.2 twips, and widths
      // below 1 count as 1.
      const double half = std::max(1, op.drawWidth) * kTwipsPerDot / 2;
      painter.setPen(Qt::NoPen);
      painter.setBrush(op.color);
      painter.drawRect(QRectF(op.p1.x() - half, op.p1.y() - half, 2 * half, 2 * half));
      break;
    }
    case PageOp::Kind::Picture:
      if (!op.picture.isNull()) {
        // p2 is a size here, not a corner, so the image is stretched to p2 whatever its own pixel
        // size.
        painter.drawImage(QRectF(op.p1, QSizeF(op.p2.x(), op.p2.y())), op.picture);
      }
      break;
  }
  painter.restore();
}

// Attributes at their defaults are mostly left out to keep lines short. A point's width and a
// picture's pixels are not written, so two different images of equal place and size give the same
// line.
QString describeOp(const PageOp& op) {
  switch (op.kind) {
    case PageOp::Kind::Text: {
      QStringList parts{QStringLiteral("text"), point(op.p1), op.font.name,
                        twipsText(op.font.size)};
      if (op.font.bold) parts << QStringLiteral("bold");
      if (op.font.italic) parts << QStringLiteral("italic");
      if (op.font.underline) parts << QStringLiteral("underline");
      if (op.font.strikethru) parts << QStringLiteral("strikethru");
      if (op.color != QColor(Qt::black)) parts << colorText(op.color);
      parts << u'"' + op.text + u'"';
      return parts.join(u' ');
    }
    case PageOp::Kind::Line:
      return QStringLiteral("line ") + point(op.p1) + u' ' + point(op.p2) + penText(op);
    case PageOp::Kind::Box:
      return QStringLiteral("box ") + point(op.p1) + u' ' + point(op.p2) + penText(op) +
             fillText(op);
    case PageOp::Kind::FilledBox:
      return QStringLiteral("fillbox ") + point(op.p1) + u' ' + point(op.p2) + u' ' +
             colorText(op.color);
    case PageOp::Kind::Circle:
      return QStringLiteral("circle ") + point(op.p1) + u' ' + twipsText(op.radius) + penText(op) +
             fillText(op);
    case PageOp::Kind::Point:
      return QStringLiteral("point ") + point(op.p1) + u' ' + colorText(op.color);
    case PageOp::Kind::Picture:
      return QStringLiteral("picture ") + point(op.p1) + u' ' + twipsText(op.p2.x()) + u'x' +
             twipsText(op.p2.y());
  }
  return {};
}

}  // namespace kv::print
