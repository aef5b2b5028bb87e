#pragma once
// A drawing surface for printed pages, in twips (1/1440 inch) from the top-left of the
// printable area, with the drawing state of a printer: a cursor, a font, colours and line
// attributes. Text is printed at the cursor and moves it along the line. The printer, the
// preview control and the recording target of the tests are page targets.
#include <QColor>
#include <QImage>
#include <QString>
#include <memory>

#include "platform/printing/fonts.h"
#include "platform/printing/pageops.h"

namespace kv::print {

// Sizes of the A4 and A5 pages in twips, as the documents give them.
inline constexpr double kA4Width = 11907;
inline constexpr double kA4Height = 16832;
inline constexpr double kA5Width = 8392;
inline constexpr double kA5Height = 11907;

// The scale mode of twips, the only one pages are drawn in.
inline constexpr int kScaleTwips = 1;

class PageTarget {
 public:
  PageTarget() = default;
  virtual ~PageTarget() = default;
  PageTarget(const PageTarget&) = delete;
  PageTarget& operator=(const PageTarget&) = delete;

  // True for a printer; false for a preview or recording of pages on the screen.
  virtual bool isPrinter() const = 0;

  // Begins a document page of the given size (twips; 0 keeps the current page size). The
  // font scale is the one the caller applies to font sizes; targets may ignore it.
  virtual void startDoc(double fontScale, double pageWidth, double pageHeight);
  // Ends the page and begins the next one; the cursor goes to the top-left.
  virtual void newPage();
  // Ends the document: a printer sends the job.
  virtual void endDoc();
  // Clears what was drawn (a preview forgets its pages); the cursor goes to the top-left.
  virtual void cls();

  // The cursor.
  double currentX() const { return x_; }
  double currentY() const { return y_; }
  void setCurrentX(double x) { x_ = x; }
  void setCurrentY(double y) { y_ = y; }

  // The font.
  const TextFont& textFont() const { return font_; }
  void setTextFont(const TextFont& f) { font_ = f; }
  void setFontName(const QString& name) { font_.name = name; }
  void setFontSize(double points) { font_.size = points; }
  void setFontBold(bool on) { font_.bold = on; }
  void setFontItalic(bool on) { font_.italic = on; }
  void setFontUnderline(bool on) { font_.underline = on; }
  void setFontStrikethru(bool on) { font_.strikethru = on; }

  // Colours and line attributes.
  QColor foreColor() const { return fore_; }
  void setForeColor(const QColor& c) { fore_ = c; }
  QColor backColor() const { return back_; }
  void setBackColor(const QColor& c) { back_ = c; }
  QColor fillColor() const { return fillColor_; }
  void setFillColor(const QColor& c) { fillColor_ = c; }
  int fillStyle() const { return fillStyle_; }  // 0 solid, 1 transparent
  void setFillStyle(int s) { fillStyle_ = s; }
  int drawWidth() const { return drawWidth_; }  // printer dots (1/600 inch), at least 1
  void setDrawWidth(int w) { drawWidth_ = w < 1 ? 1 : w; }
  int drawStyle() const { return drawStyle_; }
  void setDrawStyle(int s) { drawStyle_ = s; }
  int drawMode() const { return drawMode_; }  // kept; pages are always drawn with copy-pen
  void setDrawMode(int m) { drawMode_ = m; }

  // The page: paper size and printable size (ScaleWidth, ScaleHeight) in twips. A printer
  // reports its own; a preview takes what it is given.
  double paperWidth() const { return paperWidth_; }
  double paperHeight() const { return paperHeight_; }
  double scaleWidth() const { return scaleWidth_; }
  double scaleHeight() const { return scaleHeight_; }
  int scaleMode() const { return scaleMode_; }
  virtual void setPaperWidth(double v) { paperWidth_ = v; }
  virtual void setPaperHeight(double v) { paperHeight_ = v; }
  virtual void setScaleWidth(double v) { scaleWidth_ = v; }
  virtual void setScaleHeight(double v) { scaleHeight_ = v; }
  virtual void setScaleMode(int m) { scaleMode_ = m; }

  // Text measured in the current font, in twips; the height is that of one line.
  double textWidth(const QString& text) const { return measureWidth(font_, text); }
  double textHeight(const QString& text = QString()) const;

  // Prints the text at the cursor and leaves the cursor behind it on the same line.
  void print(const QString& text);
  // Prints the text, then ends the line: the cursor goes to the left edge of the next line.
  void printLine(const QString& text);
  void line(double x1, double y1, double x2, double y2);
  void box(double x1, double y1, double x2, double y2);
  void filledBox(double x1, double y1, double x2, double y2, const QColor& color);
  void circle(double x, double y, double radius);
  void pset(double x, double y, const QColor& color);
  void paintPicture(const QImage& picture, double x, double y, double width, double height);
  // Draws an operation recorded elsewhere (printing a preview's pages).
  void replay(const PageOp& op) { draw(op); }

  // A token that expires when the target is destroyed, for holders of a reference to it.
  std::weak_ptr<void> lifetime() const { return alive_; }

 protected:
  // Draws one operation whose coordinates and attributes are final.
  virtual void draw(const PageOp& op) = 0;
  // Text measurement; by default the real metrics of the font.
  virtual double measureWidth(const TextFont& font, const QString& text) const;
  virtual double measureHeight(const TextFont& font) const;
  // The cursor to the top-left (new page, clearing).
  void home() { x_ = y_ = 0; }
  // A drawing operation carrying the current attributes.
  PageOp makeOp(PageOp::Kind kind) const;

 private:
  double x_ = 0;
  double y_ = 0;
  TextFont font_;
  QColor fore_ = Qt::black;
  QColor back_ = Qt::white;
  QColor fillColor_ = Qt::black;
  int fillStyle_ = 1;
  int drawWidth_ = 1;
  int drawStyle_ = 0;
  int drawMode_ = 13;
  double paperWidth_ = kA4Width;
  double paperHeight_ = kA4Height;
  double scaleWidth_ = kA4Width;
  double scaleHeight_ = kA4Height;
  int scaleMode_ = kScaleTwips;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace kv::print
