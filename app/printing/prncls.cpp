/*
 * Forwards drawing calls to the bound page target and adds layout on top: line steps, centring and
 * bordered table cells. PrintStartDoc has to come first, because it resets the margins and binds
 * the target that the drawing calls need. The cursor, font and pen live in the target, while this
 * class holds the margins, line gap, font scale and preview page size. A table row is a run of
 * cell calls, each starting where the last one left the cursor, followed by a line step.
 */
#include "app/printing/prncls.h"

#include <cmath>
#include <optional>
#include <stdexcept>

#include "platform/printing/pagetarget.h"
#include "platform/printing/printerservice.h"

using kv::print::PageTarget;

namespace {

// The left margin of a block of no width.
constexpr double kNoWidthMargin = 50;
// The text that gives a cell its height, and the extra height of a BoxOut cell.
const QString kCellMeasure = QStringLiteral("XX的");
constexpr double kCellExtra = 5;
const QString kLineMeasure = QStringLiteral("AA");

// The line width a character of a borders text asks for: its digit, 0 for anything else.
int borderWidth(const QString& borders, int side) {
  // A borders text of "120" gives the left side width 1, the top width 2, and no line at the right
  // or bottom.
  if (side >= borders.size()) return 0;
  const QChar c = borders.at(side);
  return c.isDigit() ? c.digitValue() : 0;
}

}  // namespace

PageTarget& PrnCls::target() {
  // The raw pointer cannot show that its target was destroyed. The weak reference expires with the
  // target, so a late call throws here instead of using a dangling pointer.
  if (f_.target == nullptr || targetAlive_.expired()) {
    throw std::logic_error("PrnCls: no page target is bound");
  }
  return *f_.target;
}

void PrnCls::NewLine() {
  PageTarget& t = target();
  // The line gap is left out here; NewLineBG is the step that includes it.
  t.setCurrentY(t.currentY() + t.textHeight(kLineMeasure));
  t.setCurrentX(f_.leftMargin);
}

void PrnCls::NewLineBG(double gap) {
  PageTarget& t = target();
  // A line height of 200, a line gap of 20 and a gap of 30 move the cursor down by 250.
  t.setCurrentY(t.currentY() + t.textHeight(kLineMeasure) + f_.lineGap + gap);
  t.setCurrentX(f_.leftMargin);
}

void PrnCls::CenterPrn(double width) {
  PageTarget& t = target();
  if (width <= 0) {
    f_.leftMargin = kNoWidthMargin;
  } else if (t.scaleWidth() - width > 0) {
    // A page 11000 wide and a block 9000 wide give a margin of 1000. Later line steps return to it
    // until the next CenterPrn or PrintStartDoc.
    f_.leftMargin = (t.scaleWidth() - width) / 2;
  } else {
    f_.leftMargin = 0;
  }
  t.setCurrentX(f_.leftMargin);
  t.setCurrentY(f_.topMargin);
}

void PrnCls::PrintSetPsize(const QString& name, double width, double height) {
  // This only stores the size; it takes effect when the next document binds a preview. For A4 and
  // A5 the width and height arguments are ignored.
  const QString upper = name.toUpper();
  if (upper == QStringLiteral("A4")) {
    f_.pageWidth = kv::print::kA4Width;
    f_.pageHeight = kv::print::kA4Height;
  } else if (upper == QStringLiteral("A5")) {
    f_.pageWidth = kv::print::kA5Width;
    f_.pageHeight = kv::print::kA5Height;
  } else {
    f_.pageWidth = width;
    f_.pageHeight = height;
  }
}

void PrnCls::PrintSetTarget(PageTarget& t) {
  f_.target = &t;
  // Set together with the pointer, since target() trusts the pointer only while this reference is
  // alive.
  targetAlive_ = t.lifetime();
  f_.isPrinter = t.isPrinter();
  if (f_.isPrinter) return;

  // The preview shows the page the printer prints, laid out as the printer lays it out: the
  // same line gap and margins, and the printer's page.
  std::optional<kv::print::PageMetrics> page;
  try {
    page = kv::print::printerService().defaultPage();
  } catch (const kv::print::PrintError&) {
    // Having no printer must not stop a preview, so the error ends here and the page size is
    // chosen further down.
    page.reset();
  }
  if (page) {
    t.setScaleMode(kv::print::kScaleTwips);
    t.setPaperWidth(std::round(page->paperWidth));
    t.setPaperHeight(std::round(page->paperHeight));
    t.setScaleHeight(page->scaleHeight);
    t.setScaleWidth(page->scaleWidth);
    return;
  }
  // No printer: the page size set for the preview, else A4. The A4 is not kept as the page
  // size, so that a printer installed later gets its own page again.
  const bool sized = f_.pageWidth != 0 && f_.pageHeight != 0;
  // Both dimensions must be set: a width of 8000 with a height of 0 falls back to A4 as a whole.
  const double width = sized ? f_.pageWidth : kv::print::kA4Width;
  const double height = sized ? f_.pageHeight : kv::print::kA4Height;
  t.setPaperWidth(width);
  // Paper and scale get the same size, so this page has no unprintable border.
  t.setScaleWidth(width);
  t.setPaperHeight(height);
  t.setScaleHeight(height);
}

void PrnCls::PrintStartDoc(PageTarget& t, double scale) {
  // Every document starts from the same layout, whatever the one before it left, on the
  // printer and in the preview alike.
  f_.lineGap = 0;
  // The page size is not reset with these, so a PrintSetPsize made before the document still
  // counts.
  f_.leftMargin = 0;
  f_.topMargin = 0;
  f_.fontScale = scale;
  // Binding sets isPrinter, which the branch below reads, so it has to come first.
  PrintSetTarget(t);
  if (f_.isPrinter) {
    t.printLine(QString());  // opens the job
  } else {
    t.cls();
    t.startDoc(f_.fontScale, f_.pageWidth, f_.pageHeight);
  }
}

void PrnCls::PrintSet(double x, double y, const QColor& colour) { target().pset(x, y, colour); }

double PrnCls::TextWidth(const QString& text) { return target().textWidth(text); }

double PrnCls::TextHeight(const QString& text) { return target().textHeight(text); }

void PrnCls::PrintPrint(const QString& text) { target().print(text); }

void PrnCls::PrintLine(double x1, double y1, double x2, double y2) {
  target().line(x1, y1, x2, y2);
}

void PrnCls::PrintBox(double x1, double y1, double x2, double y2) { target().box(x1, y1, x2, y2); }

void PrnCls::PrintFilledBox(double x1, double y1, double x2, double y2, const QColor& colour) {
  target().filledBox(x1, y1, x2, y2, colour);
}

void PrnCls::PrintCircle(double x, double y, double radius) { target().circle(x, y, radius); }

void PrnCls::NewPage() { target().newPage(); }

void PrnCls::PrintPicture(const QImage& picture, double x, double y, double width, double height) {
  target().paintPicture(picture, x, y, width, height);
}

void PrnCls::EndDoc() { target().endDoc(); }

double PrnCls::CurrentX() { return target().currentX(); }
void PrnCls::setCurrentX(double x) { target().setCurrentX(x); }
double PrnCls::CurrentY() { return target().currentY(); }
void PrnCls::setCurrentY(double y) { target().setCurrentY(y); }
QColor PrnCls::BackColor() { return target().backColor(); }
void PrnCls::setBackColor(const QColor& c) { target().setBackColor(c); }
QColor PrnCls::ForeColor() { return target().foreColor(); }
void PrnCls::setForeColor(const QColor& c) { target().setForeColor(c); }
kv::print::TextFont PrnCls::Font() { return target().textFont(); }
void PrnCls::setFont(const kv::print::TextFont& font) { target().setTextFont(font); }
void PrnCls::setFontName(const QString& name) { target().setFontName(name); }

double PrnCls::FontSize() {
  const double size = target().textFont().size;
  // With a scale of 0.5, setting 12 stores 6 and reading gives 12 again. The test for 0 avoids a
  // division by zero.
  if (f_.isPrinter || f_.fontScale == 0) return size;
  return size / f_.fontScale;
}

void PrnCls::setFontSize(double size) {
  PageTarget& t = target();
  // Font and setFont pass sizes through unscaled, so on a preview their numbers match these only
  // at a scale of 1.
  t.setFontSize(f_.isPrinter ? size : size * f_.fontScale);
}

bool PrnCls::FontBold() { return target().textFont().bold; }
void PrnCls::setFontBold(bool on) { target().setFontBold(on); }
bool PrnCls::FontItalic() { return target().textFont().italic; }
void PrnCls::setFontItalic(bool on) { target().setFontItalic(on); }
bool PrnCls::FontStrikethru() { return target().textFont().strikethru; }
void PrnCls::setFontStrikethru(bool on) { target().setFontStrikethru(on); }
bool PrnCls::FontUnderline() { return target().textFont().underline; }
void PrnCls::setFontUnderline(bool on) { target().setFontUnderline(on); }
int PrnCls::DrawWidth() { return target().drawWidth(); }
void PrnCls::setDrawWidth(int width) { target().setDrawWidth(width); }
int PrnCls::DrawStyle() { return target().drawStyle(); }
void PrnCls::setDrawStyle(int style) { target().setDrawStyle(style); }
int PrnCls::DrawMode() { return target().drawMode(); }
void PrnCls::setDrawMode(int mode) { target().setDrawMode(mode); }
double PrnCls::PaperHeight() { return target().scaleHeight(); }
double PrnCls::PaperWidth() { return target().scaleWidth(); }

QString PrnCls::fitText(QString text, double width) {
  if (width <= 0) return text;
  // The text is measured again after each cut. Five characters of 200 each in a width of 500
  // shrink to two; if not even one fits, the text ends up empty.
  while (!text.isEmpty() && TextWidth(text) > width) {
    // Never split a character outside the basic plane.
    const bool pair = text.size() >= 2 && text.back().isLowSurrogate() &&
                      text.at(text.size() - 2).isHighSurrogate();
    text.chop(pair ? 2 : 1);
  }
  return text;
}

double PrnCls::alignedX(const QString& text, double x0, double width, const QString& align) {
  const QString upper = align.toUpper();
  // For x0 1000, width 800 and a text 300 wide, R gives 1500 and C gives 1250. The line gap shifts
  // only left-aligned text.
  if (upper == QStringLiteral("R")) return x0 + width - TextWidth(text);
  if (upper == QStringLiteral("C")) return x0 + (width - TextWidth(text)) / 2;
  return x0 + f_.lineGap;
}

void PrnCls::BoxOut(QString text, double width, const QString& align, double height,
                    const QString& borders) {
  PageTarget& t = target();
  const double g = f_.lineGap;
  // Read before any border is drawn, so the text is placed from the cell's corner wherever the
  // lines leave the cursor.
  const double x0 = t.currentX();
  const double y0 = t.currentY();
  const double xEnd = x0 + width + g;
  // The height argument adds to one text line rather than being the total: a text height of 200,
  // height 100 and gap 10 put the bottom 315 below y0.
  const double yEnd = y0 + TextHeight(kCellMeasure) + kCellExtra + height + g;

  const int drawWidth = t.drawWidth();
  // The order left, top, right, bottom must match the digit positions in borders.
  const struct {
    double x1, y1, x2, y2;
  } sides[4] = {
      {x0, y0, x0, yEnd}, {x0, y0, xEnd, y0}, {xEnd, y0, xEnd, yEnd}, {x0, yEnd, xEnd, yEnd}};
  for (int side = 0; side < 4; ++side) {
    const int w = borderWidth(borders, side);
    if (w > 0) {
      t.setDrawWidth(w);
      PrintLine(sides[side].x1, sides[side].y1, sides[side].x2, sides[side].y2);
    }
  }
  // Gives the caller back its own line width after the borders changed it.
  t.setDrawWidth(drawWidth);

  cellText(std::move(text), x0, y0, width, align, height);
}

void PrnCls::BoxOutA(QString text, double width, const QString& align, double height) {
  PageTarget& t = target();
  const double g = f_.lineGap;
  const double x0 = t.currentX();
  const double y0 = t.currentY();
  const double xEnd = x0 + width + g;
  // For the same height this bottom edge lies 5 twips above that of a BoxOut cell, which shows if
  // a row mixes both.
  const double yEnd = y0 + TextHeight(kCellMeasure) + height + g;

  const int drawWidth = t.drawWidth();
  t.setDrawWidth(1);
  PrintBox(x0, y0, xEnd, yEnd);
  t.setDrawWidth(drawWidth);

  cellText(std::move(text), x0, y0, width, align, height);
}

void PrnCls::cellText(QString text, double x0, double y0, double width, const QString& align,
                      double height) {
  PageTarget& t = target();
  const double g = f_.lineGap;
  t.setCurrentX(x0 + g);
  t.setCurrentY(y0);
  // Cut before aligning, because alignedX measures the text that will really be printed.
  text = fitText(std::move(text), width);
  t.setCurrentX(alignedX(text, x0, width, align));
  // Half of the space beyond the text line goes above it: height 100 and gap 20 lower the text by
  // 60.
  t.setCurrentY(y0 + (height + g) / 2);
  PrintPrint(text);
  t.setCurrentY(y0);
  // This equals the box's right edge, so the next cell's left border falls on this one's right
  // border: x0 1000, width 800 and gap 20 give 1820.
  t.setCurrentX(x0 + width + g);
}
