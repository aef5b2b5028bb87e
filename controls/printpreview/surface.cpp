/*
 * Draws the page operations in two ways: with a QPainter on a paint device, or as a log of DrawOp
 * entries. Both take font and colours from the state kept in Surface, so these must be set before
 * the call that uses them. The painter opens at the first drawing and stays open until finish(),
 * while measuring needs only the font and the device. The recording side measures by fixed
 * character sizes, so its results don't depend on installed fonts.
 */
#include "controls/printpreview/surface.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <cmath>

#include "controls/printpreview/numbers.h"

namespace printpreview {

namespace {

QRect rectOf(const Box& b) { return QRect(b.l, b.t, b.r - b.l, b.b - b.t); }

int qtFlags(int format) {
  switch (format) {
    case kWrapLeft:
      return Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
    case kWrapCentre:
      return Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop;
    case kWrapRight:
      return Qt::TextWordWrap | Qt::AlignRight | Qt::AlignTop;
    default:
      // Here an ampersand underlines the next character and isn't printed; the wrapped formats
      // print it as it stands.
      return Qt::TextSingleLine | Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
  }
}

QPen qtPen(const Pen& pen) {
  static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                        Qt::DashDotDotLine};
  if (pen.style < 0 || pen.style >= kPenNull) return QPen(Qt::NoPen);
  QPen q(pen.color, std::max(1, pen.width), styles[pen.style]);
  // Qt's default square cap would carry the line half a pen width past its ends.
  q.setCapStyle(Qt::FlatCap);
  return q;
}

Qt::BrushStyle hatchStyle(int hatch) {
  static const Qt::BrushStyle styles[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                          Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
  return hatch >= 0 && hatch < 6 ? styles[hatch] : Qt::SolidPattern;
}

}  // namespace

Surface::~Surface() = default;

int Surface::px(double referencePixels) const {
  return static_cast<int>(roundEven(referencePixels * scale_));
}

PainterSurface::PainterSurface(QPaintDevice* device) : device_(device) {}

// The device isn't owned and must outlive the surface: Page declares its surface last, so it is
// destroyed before the image and picture.
PainterSurface::~PainterSurface() { finish(); }

QPainter& PainterSurface::painter() {
  if (!painter_) painter_ = std::make_unique<QPainter>(device_);
  // Set at each call, as setFont() may have changed the font since the last drawing.
  painter_->setFont(font());
  return *painter_;
}

void PainterSurface::finish() {
  if (painter_) painter_->end();
  painter_.reset();
}

QSize PainterSurface::textExtent(const QString& text) const {
  QFontMetrics fm(font(), device_);
  return QSize(fm.horizontalAdvance(text), fm.height());
}

int PainterSurface::lineSpacing() const {
  // Wrapped lines are laid out at the font's fractional spacing: a whole pixel less a line
  // would lose part of the last of many.
  const QFontMetricsF fm(font(), device_);
  // The larger one counts, since a font's leading can be negative: height 15.2 and spacing 15.6
  // give 16.
  return static_cast<int>(std::ceil(std::max(fm.height(), fm.lineSpacing())));
}

int PainterSurface::wrappedLineCount(const QString& text, int width) const {
  QFontMetrics fm(font(), device_);
  if (text.isEmpty()) return 1;
  QRect r = fm.boundingRect(QRect(0, 0, std::max(1, width), 1 << 20), Qt::TextWordWrap, text);
  // Rounds to the nearest line: height 47 at spacing 16 gives 3, where plain division would give
  // 2.
  return std::max(1, (r.height() + fm.lineSpacing() / 2) / fm.lineSpacing());
}

void PainterSurface::fill(const Box& box) { painter().fillRect(rectOf(box), backColor()); }

void PainterSurface::textOut(int x, int y, const QString& text, const Box& clip) {
  QPainter& p = painter();
  p.fillRect(rectOf(clip), backColor());
  p.save();
  p.setClipRect(rectOf(clip));
  p.setPen(textColor());
  QFontMetrics fm(font(), device_);
  // Qt draws from the baseline, while y is the top of the line: y 100 with ascent 12 draws at 112.
  p.drawText(x, y + fm.ascent(), text);
  p.restore();
}

// Unlike textOut, this paints no background: what is on the page stays visible around the letters.
void PainterSurface::drawText(const Box& box, const QString& text, int format) {
  QPainter& p = painter();
  p.save();
  p.setClipRect(rectOf(box));
  p.setPen(textColor());
  p.drawText(rectOf(box), qtFlags(format), text);
  p.restore();
}

void PainterSurface::frame(const Box& box, QColor color) {
  QPainter& p = painter();
  p.save();
  p.setPen(QPen(color, 0));
  p.setBrush(Qt::NoBrush);
  // Qt's outline covers one pixel more than the size given, so a box from 0 to 10 needs 9 to end
  // on pixel 9.
  p.drawRect(box.l, box.t, box.r - box.l - 1, box.b - box.t - 1);
  p.restore();
}

void PainterSurface::line(int x1, int y1, int x2, int y2, const Pen& pen) {
  if (pen.style == kPenNull) return;
  QPainter& p = painter();
  p.save();
  p.setPen(qtPen(pen));
  p.drawLine(x1, y1, x2, y2);
  p.restore();
}

void PainterSurface::figure(Figure kind, const Box& box, const Pen& pen, const Brush& brush) {
  QPainter& p = painter();
  p.save();
  p.setRenderHint(QPainter::Antialiasing, kind != Figure::Rectangle);
  const QRect r(box.l, box.t, box.r - box.l - 1, box.b - box.t - 1);
  auto draw = [&] {
    if (kind == Figure::Rectangle)
      p.drawRect(r);
    else if (kind == Figure::Ellipse)
      p.drawEllipse(r);
    else
      p.drawRoundedRect(r, 4, 4);
  };
  // The back colour fills the figure, and shows between the lines of a hatch.
  p.setPen(Qt::NoPen);
  p.setBrush(brush.back);
  draw();
  if (brush.hatch >= 0) {
    p.setBrush(QBrush(brush.hatchColor, hatchStyle(brush.hatch)));
    draw();
  }
  // The outline comes last so that neither fill covers it.
  p.setPen(qtPen(pen));
  p.setBrush(Qt::NoBrush);
  draw();
  p.restore();
}

void PainterSurface::picture(const Box& box, const QImage& image) {
  painter().drawImage(rectOf(box), image);
}

QSize RecordingSurface::textExtent(const QString& text) const {
  return QSize(static_cast<int>(text.size()) * charWidth_, lineHeight_);
}

int RecordingSurface::wrappedLineCount(const QString& text, int width) const {
  // Whole words per line, a word longer than the line on a line of its own.
  const int perLine = std::max(1, width / charWidth_);
  int lines = 0;
  for (const QString& paragraph : text.split('\n')) {
    // -1 marks a paragraph without a word yet; an empty one still counts as one line.
    int used = -1;
    int count = 1;
    for (const QString& word : paragraph.split(' ', Qt::SkipEmptyParts)) {
      const int need = static_cast<int>(word.size()) + (used < 0 ? 0 : 1);
      if (used >= 0 && used + need > perLine) {
        ++count;
        used = static_cast<int>(word.size());
      } else {
        used = (used < 0 ? 0 : used) + need;
      }
    }
    lines += count;
  }
  return std::max(1, lines);
}

namespace {

DrawOp logged(const char* name, const Box& box, QColor color) {
  DrawOp op;
  op.op = QString::fromLatin1(name);
  op.box = box;
  op.color = color;
  return op;
}

}  // namespace

void RecordingSurface::fill(const Box& box) { ops.push_back(logged("fill", box, backColor())); }

// The clip is logged as the box; the background painting gets no entry of its own.
void RecordingSurface::textOut(int x, int y, const QString& text, const Box& clip) {
  DrawOp op = logged("text", clip, textColor());
  op.text = text;
  op.x = x;
  op.y = y;
  ops.push_back(op);
}

void RecordingSurface::drawText(const Box& box, const QString& text, int format) {
  DrawOp op = logged("wrap", box, textColor());
  op.text = text;
  op.format = format;
  ops.push_back(op);
}

void RecordingSurface::frame(const Box& box, QColor color) {
  ops.push_back(logged("frame", box, color));
}

// A kPenNull line is logged too, though PainterSurface draws none.
void RecordingSurface::line(int x1, int y1, int x2, int y2, const Pen& pen) {
  DrawOp op = logged("line", {x1, y1, x2, y2}, pen.color);
  op.pen = pen;
  ops.push_back(op);
}

void RecordingSurface::figure(Figure kind, const Box& box, const Pen& pen, const Brush& brush) {
  // The order must match the Figure enum, whose value is the index.
  static const char* names[] = {"rect", "ellipse", "round"};
  DrawOp op = logged(names[static_cast<int>(kind)], box, brush.back);
  op.pen = pen;
  op.brush = brush;
  ops.push_back(op);
}

void RecordingSurface::picture(const Box& box, const QImage& image) {
  DrawOp op = logged("picture", box, {});
  op.imageSize = image.size();
  op.image = image;
  ops.push_back(op);
}

}  // namespace printpreview
