#pragma once
// The drawing surfaces of a run: a page image for the preview, a recorded page for the
// printer, and a recording surface that logs every operation for tests. The page code draws
// through the few operations below, in whole pixels of the page.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPicture>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

#include "controls/printpreview/export.h"

class QPaintDevice;
class QPainter;

namespace printpreview {

// A rectangle by its edges; right and bottom are outside it.
struct Box {
  int l = 0, t = 0, r = 0, b = 0;
  friend bool operator==(const Box&, const Box&) = default;
};

// Word-wrapped text formats: left, centred, right; anything else draws one line.
inline constexpr int kWrapLeft = 2064;
inline constexpr int kWrapCentre = 2065;
inline constexpr int kWrapRight = 2066;

// Pen styles of lines and outlines; kPenNull draws nothing.
inline constexpr int kPenSolid = 0;
inline constexpr int kPenDash = 1;
inline constexpr int kPenDot = 2;
inline constexpr int kPenDashDot = 3;
inline constexpr int kPenDashDotDot = 4;
inline constexpr int kPenNull = 5;

struct Pen {
  int style = kPenSolid;
  int width = 1;
  QColor color = Qt::black;
  friend bool operator==(const Pen&, const Pen&) = default;
};

// A solid brush of the back colour, or hatch lines (0 horizontal, 1 vertical, 2 and 3
// diagonal, 4 cross, 5 diagonal cross) in the hatch colour over the back colour.
struct Brush {
  QColor back = Qt::white;
  int hatch = -1;
  QColor hatchColor = Qt::black;
  friend bool operator==(const Brush&, const Brush&) = default;
};

enum class Figure { Rectangle, Ellipse, RoundRect };

class Surface {
 public:
  virtual ~Surface();

  void setFont(const QFont& font) { font_ = font; }
  const QFont& font() const { return font_; }
  void setTextColor(QColor c) { text_ = c; }
  QColor textColor() const { return text_; }
  void setBackColor(QColor c) { back_ = c; }
  QColor backColor() const { return back_; }
  // Device pixels per pixel of the reference printer; px() gives a reference size in them.
  void setPixelScale(double scale) { scale_ = scale; }
  double pixelScale() const { return scale_; }
  int px(double referencePixels) const;

  // Size of the text on one line in the current font.
  virtual QSize textExtent(const QString& text) const = 0;
  // The distance from one line of word-wrapped text to the next in the current font.
  virtual int lineSpacing() const = 0;
  // Lines the text wraps into at the width in the current font (at least one).
  virtual int wrappedLineCount(const QString& text, int width) const = 0;
  // Paints the box in the back colour.
  virtual void fill(const Box& box) = 0;
  // One line of text at a point, clipped to the box, whose rest is painted in the back colour.
  virtual void textOut(int x, int y, const QString& text, const Box& clip) = 0;
  // Text in a box by a format (word-wrapped when the format is one of kWrap*).
  virtual void drawText(const Box& box, const QString& text, int format) = 0;
  // A one-pixel outline inside the box.
  virtual void frame(const Box& box, QColor color) = 0;
  // A straight line with a pen of a style (kPen*), width and colour.
  virtual void line(int x1, int y1, int x2, int y2, const Pen& pen) = 0;
  // A figure in the box, outlined with the pen and filled with the brush.
  virtual void figure(Figure kind, const Box& box, const Pen& pen, const Brush& brush) = 0;
  // A picture stretched into the box.
  virtual void picture(const Box& box, const QImage& image) = 0;

 private:
  QFont font_;
  QColor text_ = Qt::black;
  QColor back_ = Qt::white;
  double scale_ = 1;
};

// A surface that paints on a paint device (a page image or a recorded printer page).
class PainterSurface : public Surface {
 public:
  explicit PainterSurface(QPaintDevice* device);
  ~PainterSurface() override;
  QSize textExtent(const QString& text) const override;
  int lineSpacing() const override;
  int wrappedLineCount(const QString& text, int width) const override;
  void fill(const Box& box) override;
  void textOut(int x, int y, const QString& text, const Box& clip) override;
  void drawText(const Box& box, const QString& text, int format) override;
  void frame(const Box& box, QColor color) override;
  void line(int x1, int y1, int x2, int y2, const Pen& pen) override;
  void figure(Figure kind, const Box& box, const Pen& pen, const Brush& brush) override;
  void picture(const Box& box, const QImage& image) override;
  // Ends painting (the device can then be read or replayed).
  void finish();

 private:
  QPainter& painter();
  QPaintDevice* device_;
  std::unique_ptr<QPainter> painter_;
};

// One logged operation of a recording surface.
struct DrawOp {
  // "fill", "text", "wrap", "frame", "line", "rect", "ellipse", "round", "picture"
  QString op;
  Box box;  // a line's ends as (l, t) to (r, b)
  QString text;
  QColor color;
  int x = 0, y = 0, format = 0;
  Pen pen;
  Brush brush;
  QSize imageSize;  // of a picture
  QImage image;     // a picture's pixels
};

// Logs operations; measures every character charWidth wide and lineHeight high, and wrapped
// lines lineHeight + leading apart.
class RecordingSurface : public Surface {
 public:
  explicit RecordingSurface(int charWidth = 8, int lineHeight = 13, int leading = 0)
      : charWidth_(charWidth), lineHeight_(lineHeight), leading_(leading) {}
  QSize textExtent(const QString& text) const override;
  int lineSpacing() const override { return lineHeight_ + leading_; }
  int wrappedLineCount(const QString& text, int width) const override;
  void fill(const Box& box) override;
  void textOut(int x, int y, const QString& text, const Box& clip) override;
  void drawText(const Box& box, const QString& text, int format) override;
  void frame(const Box& box, QColor color) override;
  void line(int x1, int y1, int x2, int y2, const Pen& pen) override;
  void figure(Figure kind, const Box& box, const Pen& pen, const Brush& brush) override;
  void picture(const Box& box, const QImage& image) override;

  std::vector<DrawOp> ops;

 private:
  int charWidth_, lineHeight_, leading_;
};

}  // namespace printpreview
