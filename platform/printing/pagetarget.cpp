/*
 * Turns each drawing call into a PageOp and passes it to the virtual draw(), so a subclass renders
 * finished operations and need not track the cursor. makeOp() fills in the current font, colours
 * and line attributes, and the caller adds coordinates. The cursor moves after draw() returns, so
 * a draw() that throws leaves it in place.
 */
#include "platform/printing/pagetarget.h"

namespace kv::print {

void PageTarget::startDoc(double, double, double) { home(); }

void PageTarget::newPage() { home(); }

void PageTarget::endDoc() {}

void PageTarget::cls() { home(); }

double PageTarget::textHeight(const QString&) const { return measureHeight(font_); }

double PageTarget::measureWidth(const TextFont& font, const QString& text) const {
  return fontTextWidth(font, text);
}

double PageTarget::measureHeight(const TextFont& font) const { return fontTextHeight(font); }

PageOp PageTarget::makeOp(PageOp::Kind kind) const {
  PageOp op;
  op.kind = kind;
  op.font = font_;
  op.color = fore_;
  op.fillColor = fillColor_;
  op.fillStyle = fillStyle_;
  op.drawWidth = drawWidth_;
  op.drawStyle = drawStyle_;
  return op;
}

void PageTarget::print(const QString& text) {
  PageOp op = makeOp(PageOp::Kind::Text);
  op.p1 = QPointF(x_, y_);
  op.text = text;
  const double width = textWidth(text);
  draw(op);
  x_ += width;
}

void PageTarget::printLine(const QString& text) {
  print(text);
  x_ = 0;
  // The step is one line of the font set now, so after a font change within a line the last font
  // decides it.
  y_ += textHeight();
}

void PageTarget::line(double x1, double y1, double x2, double y2) {
  PageOp op = makeOp(PageOp::Kind::Line);
  op.p1 = QPointF(x1, y1);
  op.p2 = QPointF(x2, y2);
  draw(op);
  x_ = x2;
  y_ = y2;
}

void PageTarget::box(double x1, double y1, double x2, double y2) {
  PageOp op = makeOp(PageOp::Kind::Box);
  op.p1 = QPointF(x1, y1);
  op.p2 = QPointF(x2, y2);
  draw(op);
  x_ = x2;
  y_ = y2;
}

void PageTarget::filledBox(double x1, double y1, double x2, double y2, const QColor& color) {
  PageOp op = makeOp(PageOp::Kind::FilledBox);
  op.p1 = QPointF(x1, y1);
  op.p2 = QPointF(x2, y2);
  // Replaces the fore colour that makeOp() put in; the fill colour stays the target's own.
  op.color = color;
  draw(op);
  x_ = x2;
  y_ = y2;
}

void PageTarget::circle(double x, double y, double radius) {
  PageOp op = makeOp(PageOp::Kind::Circle);
  op.p1 = QPointF(x, y);
  op.radius = radius;
  draw(op);
  x_ = x;
  y_ = y;
}

void PageTarget::pset(double x, double y, const QColor& color) {
  PageOp op = makeOp(PageOp::Kind::Point);
  op.p1 = QPointF(x, y);
  op.color = color;
  draw(op);
  x_ = x;
  y_ = y;
}

void PageTarget::paintPicture(const QImage& picture, double x, double y, double width,
                              double height) {
  PageOp op = makeOp(PageOp::Kind::Picture);
  op.p1 = QPointF(x, y);
  // For pictures p2 holds the width and height, not a second corner as for lines and boxes. The
  // cursor stays put.
  op.p2 = QPointF(width, height);
  op.picture = picture;
  draw(op);
}

}  // namespace kv::print
