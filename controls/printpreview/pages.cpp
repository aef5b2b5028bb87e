/*
 * Keeps the list of pages a run draws on and moves the run from one page to the next. StartNewPage
 * counts the page, stops at the page limit, puts the title and footer on the page just filled, and
 * then has appendPage add an empty one. Screen pages are images dressed by PrintTitles; print
 * pages are recorded pictures dressed by PrintHeadFoot. Pages ahead of the first wanted one are
 * still laid out, so that the breaks fall in the same places, but each is thrown away when the
 * next begins.
 */
#include "controls/printpreview/pages.h"

#include <QCoreApplication>
#include <algorithm>

#include "controls/printpreview/celltext.h"
#include "controls/printpreview/numbers.h"

namespace printpreview {

QFont pageFont(QFont font, double pointSize, double twipsPerPxY) {
  // A point is 20 twips, so 10 points at 15 twips per pixel is 13.33 and gives 13 pixels. The
  // floor of 1 is there because Qt takes no pixel size of 0.
  font.setPixelSize(std::max(1, static_cast<int>(roundEven(pointSize * 20.0 / twipsPerPxY))));
  return font;
}

// Pending events are handled inside this call, so handlers can run in the middle of a run.
void yieldToEvents() { QCoreApplication::processEvents(); }

void appendPage(RunState& st) {
  auto page = std::make_unique<Page>();
  if (st.PrintMode == 0) {
    // An image of zero width or height would be null and could not be painted on, hence at least
    // one pixel each way.
    page->image =
        QImage(std::max(1, st.ViewWidth), std::max(1, st.ViewHeight), QImage::Format_RGB32);
    page->image.fill(Qt::white);
    // 15 twips per pixel is 96 dots per inch, and 96 / 0.0254 rounds to 3780 dots per metre.
    const int dotsPerMeter = static_cast<int>(roundEven(1440.0 / st.TwipsPerPxY / 0.0254));
    page->image.setDotsPerMeterX(dotsPerMeter);
    page->image.setDotsPerMeterY(dotsPerMeter);
  }
  // The surface points into its page. Pages are held by unique_ptr, so that address stays good
  // when the list grows.
  if (st.surfaceFactory)
    page->surface = st.surfaceFactory(*page);
  else if (st.PrintMode == 0)
    page->surface = std::make_unique<PainterSurface>(&page->image);
  else
    page->surface = std::make_unique<PainterSurface>(&page->picture);
  page->surface->setPixelScale(st.PixelScale);
  st.PageImages.push_back(std::move(page));
  // The index of the newest page, one less than the number of pages held.
  st.KeptPages = static_cast<int>(st.PageImages.size()) - 1;
}

QString footerText(const QString& footTitle, int pageNumber) {
  return footTitle + QStringLiteral(" ") + numberText(pageNumber);
}

void StartNewPage(RunState& st, const RunProps& p) {
  ++st.PageNo;
  // PageNo counts from 0, so with ToPage 3 the step to 3 is refused: it is taken back, the flag is
  // set and no page is added. A ToPage of 0 sets no limit.
  if (p.ToPage > 0 && st.PageNo >= p.ToPage) {
    st.PageLimitReached = true;
    --st.PageNo;
    return;
  }
  if (p.progress)
    p.progress(QStringLiteral(" Page .... ") + numberText(st.PageNo + 1),
               !(st.PageNo < st.FromPagePlus1 - 2));
  yieldToEvents();
  // This judges the page just filled, while the progress flag above judges the one about to begin.
  // With FromPagePlus1 at 3, PageNo 1 drops the first page and PageNo 2 keeps the second.
  const bool kept = st.PageNo >= st.FromPagePlus1 - 1;
  st.CurY = st.PrintMode == 0 ? st.TopMarginPx : st.TopMarginPx + 38;
  if (kept) {
    // Must come before appendPage, because the title and footer belong to the finished page and
    // use KeptPages for its number.
    if (st.PrintMode == 0)
      PrintTitles(st, p);
    else
      PrintHeadFoot(st, p);
    appendPage(st);
    return;
  }
  // A page before the first one kept: the same page is cleared and drawn over.
  st.PageImages.pop_back();
  appendPage(st);
}

void PrintTitles(RunState& st, const RunProps& p) {
  Surface& s = st.surface();
  const int align = p.TopFootAlignTxt;
  const int W = st.ViewWidth, H = st.ViewHeight;
  const int inner = W - (st.LeftMarginPx + st.RightMarginPx);
  s.setFont(pageFont(p.TitlesFont, p.TitlesFont.pointSizeF(), st.TwipsPerPxY));
  s.setBackColor(Qt::white);
  s.setTextColor(Qt::black);
  const QColor line = st.GridLineColor;
  FillRect(s, st.LeftMarginPx - 2, -2, inner,
           KORVANE_BRANNOCK ? st.TopMarginPx : st.TopMarginPx - 6, p.TopTitle, align, 0, true, true,
           line);
  FillRect(s, -1, 0, st.LeftMarginPx - 2, H, QString(), 0, 0, false, false, line);
  FillRect(s, W - st.RightMarginPx, 0, st.RightMarginPx, H - 40, QString(), 0, 0, false, false,
           line);
  const QString footer =
      p.PagesNumbers ? footerText(p.FootTitle, st.KeptPages + st.FromPagePlus1 - 1) : QString();
  FillRect(s, st.LeftMarginPx - 2, H - st.FootMarginPx + 6, inner,
           KORVANE_BRANNOCK ? st.FootMarginPx - 25 : st.FootMarginPx, footer, align, 0, true, true,
           line);
}

void PrintHeadFoot(RunState& st, const RunProps& p) {
  Surface& s = st.surface();
  const int align = p.TopFootAlignTxt;
  const int W = st.PageWidthPx, H = st.PageHeightPx;
  const QColor white = Qt::white;
  st.CellBackColor = white;
  s.setFont(pageFont(p.TitlesFont, p.TitlesFont.pointSizeF(), st.TwipsPerPxY));
  s.setBackColor(white);
  s.setTextColor(Qt::black);
  const QColor line = st.GridLineColor;
  s.fill({-1, 0, st.LeftMarginPx - 2, H});
  s.fill({W - st.RightMarginPx, 0, W, H});
  const QString footer =
      p.PagesNumbers ? footerText(p.FootTitle, st.KeptPages + st.FromPagePlus1 - 1) : QString();
  // The title and the footer stay between the margins and inside what the printer can print.
  const int left = std::max(st.LeftMarginPx - s.px(2), st.EdgeLeftPx);
  const int inner = W - std::max(st.RightMarginPx, st.EdgeRightPx) - left;
  const int lineH = s.textExtent(QStringLiteral("A")).height();
  const int lowest = H - st.EdgeBottomPx;
  const int footTop = H - st.FootMarginPx + st.LandscapeReservePx;
  CellTextOut(s, left, footTop - s.px(42), inner, st.FootMarginPx, QString(), align, 0, false, 5,
              line, white);
  if (KORVANE_BRANNOCK) {
    // The earlier build's footer box is 20 pixels high; on a printer of many dots a line of the
    // titles font is taller, so the box grows to hold the page number whole.
    const int footH = std::max(s.px(20), lineH + s.px(4));
    CellTextOut(s, left, std::min(footTop - s.px(20), lowest - footH), inner, footH, footer, align,
                0, false, 5, line, white);
  } else {
    // The top moves up until one line fits above the lowest printable line: with footTop -
    // s.px(20) at 3200, lowest at 3230 and lineH at 50, it becomes 3180.
    const int top = std::min(footTop - s.px(20), lowest - lineH);
    const int height = std::max(lineH, std::min(st.FootMarginPx - s.px(6), lowest - top));
    CellTextOut(s, left, top, inner, height, footer, align, 0, true, 5, line, white);
  }
  // A text box reaches a pixel above its top.
  const int titleTop = st.EdgeTopPx + s.px(1);
  // The title box reaches down to the top margin, but is at least one line high when the margin is
  // small.
  CellTextOut(s, left, titleTop, inner, std::max(lineH, st.TopMarginPx - titleTop), p.TopTitle,
              align, 0, !KORVANE_BRANNOCK, 5, line, white);
}

}  // namespace printpreview
