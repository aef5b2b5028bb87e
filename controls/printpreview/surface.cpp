#include "controls/printpreview/surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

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
      return Qt::TextSingleLine | Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic;
  }
}

}  // namespace

Surface::~Surface() = default;

PainterSurface::PainterSurface(QPaintDevice* device) : device_(device) {}

PainterSurface::~PainterSurface() { finish(); }

QPainter& PainterSurface::painter() {
  if (!painter_) painter_ = std::make_unique<QPainter>(device_);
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

int PainterSurface::wrappedLineCount(const QString& text, int width) const {
  QFontMetrics fm(font(), device_);
  if (text.isEmpty()) return 1;
  QRect r = fm.boundingRect(QRect(0, 0, std::max(1, width), 1 << 20), Qt::TextWordWrap, text);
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
  p.drawText(x, y + fm.ascent(), text);
  p.restore();
}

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
  p.drawRect(box.l, box.t, box.r - box.l - 1, box.b - box.t - 1);
  p.restore();
}

QSize RecordingSurface::textExtent(const QString& text) const {
  return QSize(static_cast<int>(text.size()) * charWidth_, lineHeight_);
}

int RecordingSurface::wrappedLineCount(const QString& text, int width) const {
  // Whole words per line, a word longer than the line on a line of its own.
  const int perLine = std::max(1, width / charWidth_);
  int lines = 0;
  for (const QString& paragraph : text.split('\n')) {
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

void RecordingSurface::fill(const Box& box) { ops.push_back({"fill", box, {}, backColor()}); }

void RecordingSurface::textOut(int x, int y, const QString& text, const Box& clip) {
  ops.push_back({"text", clip, text, textColor(), x, y});
}

void RecordingSurface::drawText(const Box& box, const QString& text, int format) {
  ops.push_back({"wrap", box, text, textColor(), 0, 0, format});
}

void RecordingSurface::frame(const Box& box, QColor color) {
  ops.push_back({"frame", box, {}, color});
}

}  // namespace printpreview
