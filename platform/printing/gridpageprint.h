#pragma once
// Printing a grid page by page, as the list and report windows print what they show: straight
// to the default printer, no dialog, no preview. Every page carries the window's title line(s)
// and a picture of the grid showing its caption row and at most rowsPerPage of its data rows,
// at its natural size, or made smaller to the printable width when it is wider, and with no
// row marked as the current one. While the pages are made the grid visibly shows only the page's
// rows; afterwards every data row has the caption row's height and the grid is scrolled to its
// start.
#include <QImage>
#include <QPointF>
#include <QString>
#include <vector>

namespace kv::forms {
class GridBase;
}

namespace kv::print {

// A line of text printed on every page.
struct GridPageText {
  double left = 0;  // twips from the top-left of the printable area
  double top = 0;
  QString text;
  double fontSize = 0;  // points; 0 keeps the size in force
};

struct GridPageLayout {
  QString fontName;                 // the font of the texts
  std::vector<GridPageText> texts;  // printed in this order at the top of every page
  QPointF gridAt;                   // top-left of the grid picture, twips
  int rowsPerPage = 45;
  QString jobName;  // the printer job; empty: the program's name
};

// Prints ceil(data rows / rowsPerPage) pages on the default printer, every row of a result the
// grid reads in parts read first; a grid without data rows
// prints nothing and opens no job. Returns false after a printer error (missing printer, job
// refused or failed), which has been shown to the user: the document counts as not printed.
// Other errors reach the caller, the job dropped. The row heights are restored in every case.
bool PrintGridPages(kv::forms::GridBase& grid, const GridPageLayout& layout);

// The grid's picture of itself: its caption row and column, every row of non-zero height and
// every shown column, drawn as on screen from the first row and column, whatever part of it the
// window shows, with no row marked as the current one. One pixel is 15 twips.
QImage gridPicture(kv::forms::GridBase& grid);

}  // namespace kv::print
