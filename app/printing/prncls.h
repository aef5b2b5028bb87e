#pragma once
// The print class: the one drawing layer of every page document. It is bound to a page target,
// the printer or a preview control, at the start of each document and draws text, lines, boxes
// and table cells with the same calls on either. Measures are twips.
//
// Each PrintStartDoc starts from the same layout (no line gap, no margins) on either target, so
// a document prints the same whatever was previewed before it, and the preview shows exactly
// the page the printer prints: binding a preview gives it the printer's page, or without a
// printer the page size set by PrintSetPsize, else A4.
#include <QColor>
#include <QImage>
#include <QString>
#include <memory>

#include "platform/printing/fonts.h"

namespace kv::print {
class PageTarget;
}

class PrnCls {
 public:
  // The state of the class: the binding and the layout settings.
  struct Fields {
    kv::print::PageTarget* target = nullptr;
    bool isPrinter = false;
    double fontScale = 0;   // applied to font sizes on a preview
    double lineGap = 0;     // extra space inside cells and between lines
    double leftMargin = 0;  // where NewLine and NewLineBG return to
    double topMargin = 0;   // the CurrentY that CenterPrn sets
    double pageWidth = 0;   // page size handed to the preview's StartDoc; 0 = unset
    double pageHeight = 0;
  };

  // Next line: down by the height of a line, back to the left margin.
  void NewLine();
  // Next line with the line gap and an extra gap.
  void NewLineBG(double gap);
  // Centres a block of the width: the left margin becomes the free space halved (50 for a
  // width of 0 or less); the cursor goes to the left and top margins.
  void CenterPrn(double width);
  // Page size of the preview: "A4", "A5" (either case) or else the width and height given.
  void PrintSetPsize(const QString& name, double width, double height);
  // Begins a document on the target (the printer opens its job, a preview is cleared).
  void PrintStartDoc(kv::print::PageTarget& target, double scale);
  void PrintSet(double x, double y, const QColor& colour);
  double TextWidth(const QString& text);
  double TextHeight(const QString& text);
  // Prints the text at the cursor and leaves the cursor behind it on the same line.
  void PrintPrint(const QString& text);
  void PrintLine(double x1, double y1, double x2, double y2);
  void PrintBox(double x1, double y1, double x2, double y2);
  void PrintFilledBox(double x1, double y1, double x2, double y2, const QColor& colour);
  void PrintCircle(double x, double y, double radius);
  // Ends the page and begins the next one (on a preview too, which keeps its pages).
  void NewPage();
  void PrintPicture(const QImage& picture, double x, double y, double width, double height);
  // Ends the document: the printer sends the job; a preview keeps its drawing.
  void EndDoc();

  double CurrentX();
  void setCurrentX(double x);
  double CurrentY();
  void setCurrentY(double y);
  QColor BackColor();
  void setBackColor(const QColor& c);
  QColor ForeColor();
  void setForeColor(const QColor& c);
  kv::print::TextFont Font();
  void setFont(const kv::print::TextFont& font);
  void setFontName(const QString& name);
  // On a preview the size is written times the font scale and read divided by it.
  double FontSize();
  void setFontSize(double size);
  bool FontBold();
  void setFontBold(bool on);
  bool FontItalic();
  void setFontItalic(bool on);
  bool FontStrikethru();
  void setFontStrikethru(bool on);
  bool FontUnderline();
  void setFontUnderline(bool on);
  int DrawWidth();
  void setDrawWidth(int width);
  int DrawStyle();
  void setDrawStyle(int style);
  int DrawMode();
  void setDrawMode(int mode);
  // The printable size of the page.
  double PaperHeight();
  double PaperWidth();

  // One table cell with its top-left at the cursor: borders is four digits, the line widths of
  // the left, top, right and bottom sides (0, a missing or a non-digit character: no line);
  // align "R" or "C" (either case) aligns right or centred, anything else left; the text is
  // cut from its end until it fits a width above 0. The cursor ends at the cell's top-right.
  void BoxOut(QString text, double width, const QString& align, double height,
              const QString& borders);
  // The same cell with a full box of width 1 and no extra 5 twips of height.
  void BoxOutA(QString text, double width, const QString& align, double height);

  const Fields& fields() const { return f_; }

 private:
  void PrintSetTarget(kv::print::PageTarget& target);
  // The bound target; throws std::logic_error when unbound or when the target is gone.
  kv::print::PageTarget& target();
  // Cuts the text from its end until it fits the width (a width of 0 or less never cuts).
  QString fitText(QString text, double width);
  // The text of a cell whose box starts at (x0, y0): fitted to the width, aligned, set in the
  // middle of the cell's height; the cursor then stands at the cell's top right.
  void cellText(QString text, double x0, double y0, double width, const QString& align,
                double height);
  // The x of a text of the cell by the alignment.
  double alignedX(const QString& text, double x0, double width, const QString& align);

  Fields f_;
  std::weak_ptr<void> targetAlive_;
};
