#pragma once
// Pages of a run: a new page, the page break with its page range and progress, and the title
// block (top title, footer with the page number, white side margins) of a finished page.
#include <QFont>
#include <QString>
#include <functional>

#include "controls/printpreview/export.h"
#include "controls/printpreview/runstate.h"

namespace printpreview {

// The control's properties that a run reads, taken when it starts.
struct RunProps {
  int FromPage = 1;
  int ToPage = 0;
  QString TopTitle = QStringLiteral(" ");
  QString FootTitle = QStringLiteral("Page :");
  QFont TitlesFont;
  bool PagesNumbers = true;
  int TopFootAlignTxt = 0;
  bool BorderText = false;
  bool SideBySide = false;
  int Orientation = 0;
  // Row 0 of a flexible grid again on top of each page it continues on.
  bool RepeatHeader = true;
  // Whether grids draw their cell lines at all.
  bool GridLines = true;
  // Writes the page counter into the progress window: its text, and whether it is enabled.
  std::function<void(const QString&, bool)> progress;
};

// A font of the given size in points for a page of so many twips per pixel down.
QFont pageFont(QFont font, double pointSize, double twipsPerPxY);

// Appends a new white page and makes it the page drawn on (KeptPages is its index).
void appendPage(RunState& st);

// Lets waiting events run (the progress window's Stop button among them).
void yieldToEvents();

// The page break: counts the page, stops at ToPage, finishes a kept page with its titles and
// begins the next; a page before FromPage is cleared and drawn over.
void StartNewPage(RunState& st, const RunProps& p);
// The title block of the preview page being drawn.
void PrintTitles(RunState& st, const RunProps& p);
// The title block of the printed page being drawn.
void PrintHeadFoot(RunState& st, const RunProps& p);
// The footer text of a page number: FootTitle, a blank, the number with its leading blank.
QString footerText(const QString& footTitle, int pageNumber);

}  // namespace printpreview
