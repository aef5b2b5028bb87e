#include "controls/printpreview/grids.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTableView>
#include <algorithm>

#include "controls/printpreview/celltext.h"
#include "controls/printpreview/gridsource.h"
#include "controls/printpreview/numbers.h"
#include "controls/printpreview/walker.h"

namespace printpreview {

namespace {

constexpr qint64 kCaptionBack = 0xC0C0C0;

int rounded(double v) { return static_cast<int>(roundEven(v)); }

int letterHeight(RunState& st) {
  return std::max(1, st.surface().textExtent(QStringLiteral("A")).height());
}

bool isSystemColour(qint64 value) { return value >= 0x80000000LL; }

// The last shown row from first on with text in a shown column, or first - 1 when none has.
int lastRowWithText(const HostGrid& g, int first) {
  for (int r = g.rows() - 1; r >= first; --r) {
    if (!g.rowVisible(r)) continue;
    for (int c = 0; c < g.cols(); ++c)
      if (g.colVisible(c) && !g.text(r, c).isEmpty()) return r;
  }
  return first - 1;
}

// Whether a column is left out: a hidden one; in the earlier build not the one right after a
// column left out.
bool leftOut(bool hidden, bool& justLeftOut) {
  if (KORVANE_BRANNOCK && justLeftOut) {
    justLeftOut = false;
    return false;
  }
  justLeftOut = hidden;
  return hidden;
}

// A data-bound column's alignment code (0 left, 1 right, 2 centre) from the cell's shown one.
int dbAlignCode(int shown) {
  static const int byAcross[] = {0, 2, 1};
  return byAcross[std::clamp(shown / 3, 0, 2)];
}

// A grid placed beside the next one: the next grid starts level with this one's top.
void besideNext(RunState& st, const RunProps& p, int top) {
  const auto next = static_cast<size_t>(st.CurCtl) + 1;
  if (!KORVANE_BRANNOCK && p.SideBySide && next < st.CtlList.size() &&
      st.CtlList[next].TypeName.endsWith(QLatin1String("Grid")))
    st.CurY = top;
}

// The grid's start on the page: its gap below CurY; the current build never moves up.
int placeGrid(RunState& st, const CtlRec& rec) {
  const int top = rounded(st.CurY + rec.Gap / st.TwipsPerPx * st.ZoomFactor);
  st.CurY = KORVANE_BRANNOCK ? top : std::max(top, st.CurY);
  return top;
}

void setColours(RunState& st, qint64 back, qint64 fore, qint64 frame) {
  Surface& s = st.surface();
  st.CellBackColor = hostColor(back);
  st.GridLineColor = hostColor(frame);
  s.setBackColor(st.CellBackColor);
  s.setTextColor(hostColor(fore));
}

// What every grid renderer shares: the run, the grid, the room test before it and the walk
// over its rows.
class GridWork {
 public:
  GridWork(RunState& st, const RunProps& p, const CtlRec& rec, const HostGrid& g)
      : st_(st), p_(p), rec_(rec), g_(g) {}
  virtual ~GridWork() = default;

 protected:
  virtual int heightOf(int r) const = 0;
  virtual int drawRow(int r) = 0;
  virtual bool needsPage(int next) const = 0;
  // Whether walk row r is shown: a row the grid hides is not printed.
  virtual bool shownRow(int r) const { return g_.rowVisible(r); }

  // Begins a new page when lines text lines and the margins do not fit below CurY; false when
  // the page limit was reached.
  bool roomFor(int lines) {
    if (lines * letterHeight(st_) + st_.CurY + st_.TopMarginPx + st_.FootMarginPx <=
        st_.PageHeightPx)
      return true;
    StartNewPage(st_, p_);
    return !st_.PageLimitReached;
  }

  // Draws rows 0 .. last across pages; a grid beside this one then starts at top.
  void walk(int last, bool repeatHeader, int top) {
    RowWalk w;
    w.last = last;
    w.repeatHeader = repeatHeader;
    w.bottom = st_.PageHeightPx - st_.FootMarginPx;
    w.height = [this](int r) { return heightOf(r); };
    w.draw = [this](int r) { return drawRow(r); };
    w.needsPage = [this](int next) { return needsPage(next); };
    w.shown = [this](int r) { return shownRow(r); };
    if (walkRows(st_, p_, w) != WalkEnd::PageLimit) besideNext(st_, p_, top);
  }

  RunState& st_;
  const RunProps& p_;
  const CtlRec& rec_;
  const HostGrid& g_;
};

// A flexible grid's frame value and reading direction.
class FlexWork : public GridWork {
 public:
  using GridWork::GridWork;

 protected:
  void readSettings() {
    // The earlier build has no GridLines of its own: the grid's lines alone decide.
    gl_ = KORVANE_BRANNOCK || p_.GridLines ? std::min(g_.gridLines(), 1) : 0;
    rtl_ = g_.rightToLeft();
  }

  int gl_ = 0;
  bool rtl_ = false;
  double scale_ = 1, fontFactor_ = 1;
};

// The preview renderer of a flexible grid.
class FlexPreview : public FlexWork {
 public:
  using FlexWork::FlexWork;

  void run() {
    const int gridTop = placeGrid(st_, rec_);
    if (!roomFor(2)) return;
    readSettings();
    const double z = st_.ZoomFactor;
    scale_ = z;
    if (!KORVANE_BRANNOCK && p_.Orientation == 2) scale_ *= 1.24;
    fontFactor_ = 1;
    if (z != 1) {
      const double c = 70.0 / twipsWidthOfA(g_.font(), g_.font().pointSizeF() * z / 1.9);
      if (c > 1.0701)
        fontFactor_ = 1.07;
      else if (c < 1)
        fontFactor_ = (1 - c) * 0.683 + 1 > 1.0601 ? 1 : (1 - c) * 0.683 + 1;
      else
        fontFactor_ = c;
    }
    walk(lastRowWithText(g_, 0), p_.RepeatHeader, gridTop);
  }

 private:
  bool needsPage(int next) const override {
    const int n = rounded(g_.rowHeight(next) / st_.TwipsPerPxY);
    return st_.CurY >= st_.PageHeightPx - (st_.FootMarginPx + n);
  }

  int heightOf(int r) const override {
    return rounded(1 + g_.rowHeight(r) / st_.TwipsPerPxY * scale_ * fontFactor_);
  }

  int rowStart() const {
    const double tpp = st_.TwipsPerPx;
    if (rtl_) {
      const int x = rounded((g_.left() + g_.width()) / tpp + st_.LeftMarginPx * st_.ZoomFactor);
      if (x > st_.PageWidthPx - st_.RightMarginPx)
        return st_.ViewWidth - st_.RightMarginPx - st_.LeftMarginPx - 2;
      return x;
    }
    // The earlier build starts from the record's left and adds the margin to every cell.
    if (KORVANE_BRANNOCK) return rounded(rec_.Left / tpp);
    return rounded(g_.left() / tpp + st_.LeftMarginPx);
  }

  int drawRow(int r) override {
    const double widthScale = KORVANE_BRANNOCK ? scale_ * fontFactor_ : scale_;
    const int offset = KORVANE_BRANNOCK && !rtl_ ? st_.LeftMarginPx : 0;
    st_.CurX = rowStart();
    int h = lastHeight_;
    bool justLeftOut = false;
    for (int c = 0; c < g_.cols(); ++c) {
      const int twips = g_.colWidth(c);
      if (leftOut(KORVANE_BRANNOCK ? twips == 0 : twips < 3, justLeftOut)) continue;
      const int w = rounded(twips / st_.TwipsPerPx * widthScale);
      // A column past the margin ends the row; it is not carried to another page.
      if (rtl_ ? st_.CurX - w < st_.LeftMarginPx
               : st_.CurX + w > st_.PageWidthPx - st_.RightMarginPx)
        break;
      if (rtl_) st_.CurX -= w;
      const bool fixed = r < g_.fixedRows() || c < g_.fixedCols();
      qint64 back = 0xFFFFFF, fore = 0, frame = 0;
      if (st_.PageColors == 2) {
        back = g_.cellBackColor(r, c);
        if (back == 0 || (KORVANE_BRANNOCK && fixed))
          back = fixed ? g_.backColorFixed() : g_.backColor();
        frame = fixed ? g_.gridColorFixed() : g_.gridColor();
        fore = g_.cellForeColor(r, c);
        if (fore == 0) fore = r == 0 ? g_.foreColorFixed() : g_.foreColor();
      }
      setColours(st_, back, fore, frame);
      QFont font = g_.cellFont(r, c);
      if (!KORVANE_BRANNOCK) font.setStrikeOut(g_.font().strikeOut());
      Surface& s = st_.surface();
      s.setFont(pageFont(font, font.pointSizeF() * st_.ZoomFactor, st_.TwipsPerPxY));
      h = heightOf(r);
      FillRect(s, st_.CurX + offset, st_.CurY, w, h, g_.text(r, c),
               flexAlignCode(g_.cellAlignment(r, c), rtl_, false), gl_, g_.wordWrap(), true,
               st_.GridLineColor);
      if (!rtl_) st_.CurX += w;
    }
    lastHeight_ = h;
    return h;
  }

  int lastHeight_ = 0;
};

// The print renderer of a flexible grid.
class FlexPrint : public FlexWork {
 public:
  using FlexWork::FlexWork;

  void run(QWidget* grid) {
    const int gridTop = placeGrid(st_, rec_);
    if (!roomFor(4)) return;
    readSettings();
    const double z = st_.ZoomFactor;
    scale_ = z != 1 ? z : 1;
    if (KORVANE_BRANNOCK && z != 1) {
      // The earlier build also scales by how wide the printer font's "A" comes out.
      const double f = 141.0 / twipsWidthOfA(g_.font(), z * g_.font().pointSizeF() * 1.1);
      fontFactor_ = f > 1.0601 ? 0.97 : (f < 0.8 ? (1 - f) * 0.675 + 1 : f);
    }
    walk(lastRowWithText(g_, 0), p_.RepeatHeader, gridTop);
    if (!KORVANE_BRANNOCK) grid->raise();
  }

 private:
  bool needsPage(int next) const override {
    const int nextH = rounded(g_.rowHeight(next) / st_.TwipsPerPx * st_.ZoomFactor + rowH_);
    return st_.CurY >= st_.PageHeightPx - (st_.FootMarginPx + nextH + 2 * st_.PageReservePx);
  }

  int heightOf(int r) const override {
    return rounded(g_.rowHeight(r) / st_.TwipsPerPxY * cellScale() * fontFactor_ +
                   2 * st_.PixelScale);
  }
  // The scale of cell sizes: at another zoom the current build's cell fonts make it 0.8 of it.
  double cellScale() const {
    return !KORVANE_BRANNOCK && st_.ZoomFactor != 1 ? st_.ZoomFactor * 0.8 : scale_;
  }

  int rowStart() const {
    const double across = (g_.left() + g_.width()) / st_.TwipsPerPxX;
    const double s = cellsDrawn_ ? cellScale() : scale_;
    if (!rtl_) return rounded(g_.left() / st_.TwipsPerPx + st_.LeftMarginPx);
    if (KORVANE_BRANNOCK) return rounded(st_.LeftMarginPx * s + 1.4 * across);
    return std::min(rounded(across + st_.LeftMarginPx * s), st_.PageWidthPx - st_.RightMarginPx);
  }

  int drawRow(int r) override {
    const double z = st_.ZoomFactor;
    st_.GridLineColor = st_.PageColors == 2 ? hostColor(g_.gridColor()) : QColor(Qt::black);
    st_.CurX = rowStart();
    for (int c = 0; c < g_.cols(); ++c) {
      const int twips = g_.colWidth(c);
      if (KORVANE_BRANNOCK ? twips == 0 : twips < 3) continue;
      const bool fixedRow = r < g_.fixedRows(), fixedCol = c < g_.fixedCols();
      qint64 back = 0xFFFFFF, fore = 0;
      qint64 frame = hostColorValue(st_.GridLineColor);
      if (st_.PageColors == 2) {
        const qint64 own = g_.cellBackColor(r, c);
        if (!(fixedRow && fixedCol)) {
          frame = g_.gridColorFixed();
          back = own ? own : g_.backColor();
        }
        if (fixedRow || fixedCol) {
          back = own ? own : g_.backColorFixed();
          if (isSystemColour(back)) frame = 0;
        }
        fore = g_.cellForeColor(r, c);
        if (fore <= 0) fore = r == 0 ? g_.foreColorFixed() : g_.foreColor();
      }
      QFont font = g_.cellFont(r, c);
      if (!KORVANE_BRANNOCK) font.setStrikeOut(g_.font().strikeOut());
      const double size = font.pointSizeF() * 1.1 * (z != 1 ? z : 1);
      cellsDrawn_ = true;
      rowH_ = heightOf(r);
      const double widthScale = cellScale() * fontFactor_;
      const int colW = rounded(twips / st_.TwipsPerPx * widthScale +
                               (KORVANE_BRANNOCK ? 0 : 10) * st_.PixelScale);
      // The current build leaves out the columns past the right margin.
      if (!KORVANE_BRANNOCK && !rtl_ && st_.CurX + colW > st_.PageWidthPx - st_.RightMarginPx)
        break;
      if (rtl_) st_.CurX -= colW;
      setColours(st_, back, fore, frame);
      Surface& s = st_.surface();
      s.setFont(pageFont(font, size, st_.TwipsPerPxY));
      CellTextOut(s, st_.CurX + s.px(5), st_.CurY, colW, rowH_, g_.text(r, c),
                  flexAlignCode(g_.cellAlignment(r, c), rtl_, true), gl_,
                  KORVANE_BRANNOCK ? g_.wordWrap() : true, 0, st_.GridLineColor, st_.CellBackColor);
      if (!rtl_) st_.CurX += colW;
    }
    return rowH_;
  }

  bool cellsDrawn_ = false;
  int rowH_ = 0;
};

// The data-bound grid: walk row 0 is the caption row, walk row i the grid's record i - 1.
class DbGridWalk : public GridWork {
 public:
  DbGridWalk(RunState& st, const RunProps& p, const CtlRec& rec, const HostGrid& g)
      : GridWork(st, p, rec, g), print_(st.PrintMode != 0) {}

  void run() {
    // The printer places the grid before its room test, the preview after it.
    int top = print_ ? placeGrid(st_, rec_) : 0;
    if (!roomFor(print_ ? 4 : 2)) return;
    const double z = st_.ZoomFactor;
    base_ = fontSize(g_.font(), 1.9);
    if (print_)
      dataH_ = rounded(g_.dataRowHeight() / st_.TwipsPerPx * (z != 1 ? z : 1) + st_.PixelScale);
    else
      dataH_ = rounded(g_.dataRowHeight() / st_.TwipsPerPx * z);
    if (!print_) top = placeGrid(st_, rec_);
    divider_ = KORVANE_BRANNOCK || p_.GridLines ? g_.gridLines() : 0;
    walk(lastRowWithText(g_, g_.fixedRows()) - g_.fixedRows() + 1, true, top);
  }

 private:
  bool shownRow(int i) const override { return i == 0 || g_.rowVisible(g_.fixedRows() + i - 1); }

  bool needsPage(int) const override {
    if (print_)
      return st_.CurY >= st_.PageHeightPx - (2 * lastH_ + st_.FootMarginPx + st_.PageReservePx +
                                             st_.LandscapeReservePx);
    return st_.CurY >= st_.PageHeightPx - (st_.FootMarginPx + lastH_);
  }

  // A font's size as the renderer measures it: times the zoom (and divided by the divisor
  // at another zoom than 100).
  double fontSize(const QFont& f, double divisor) const {
    const double z = st_.ZoomFactor;
    return z != 1 ? f.pointSizeF() * z / divisor : f.pointSizeF();
  }

  int heightOf(int i) const override {
    if (i > 0) return dataH_;
    if (print_)
      return g_.headLines() *
             rounded(fontSize(g_.headFont(), 1.0) / base_ * dataH_ * 0.8 + 8 * st_.PixelScale);
    return rounded(fontSize(g_.headFont(), 1.9) / base_ * dataH_ + 2) * g_.headLines();
  }

  int drawRow(int i) override {
    const bool caption = i == 0;
    const int row = g_.fixedRows() + i - 1;
    const double z = st_.ZoomFactor;
    if (caption)
      setColours(st_, kCaptionBack, 0, 0);
    else
      setColours(st_, g_.backColor(), g_.foreColor(), 0);
    const QFont font = caption ? g_.headFont() : g_.font();
    Surface& s = st_.surface();
    s.setFont(pageFont(font, font.pointSizeF() * z, st_.TwipsPerPxY));
    const int h = heightOf(i);
    if (print_ || !KORVANE_BRANNOCK)
      st_.CurX = rounded(g_.left() / st_.TwipsPerPx + st_.LeftMarginPx);
    else
      st_.CurX = st_.LeftMarginPx;
    const int shownRow = caption ? std::min(g_.fixedRows(), g_.rows() - 1) : row;
    bool justLeftOut = false;
    for (int c = g_.fixedCols(); c < g_.cols(); ++c) {
      const bool hidden = !g_.colVisible(c);
      if (print_ ? hidden : leftOut(hidden, justLeftOut)) continue;
      QString text = caption ? (g_.fixedRows() > 0 ? g_.text(0, c) : QString()) : g_.text(row, c);
      const int align = dbAlignCode(g_.cellAlignment(shownRow, c));
      const double px = g_.colWidth(c) / st_.TwipsPerPx;
      if (print_) {
        const int w = rounded(px * (z != 1 ? z : 1)) - s.px(11);
        CellTextOut(s, st_.CurX + s.px(5), st_.CurY, w, h, text.trimmed(), align, divider_,
                    KORVANE_BRANNOCK ? g_.wordWrap() : true, 0, st_.GridLineColor,
                    st_.CellBackColor);
        st_.CurX += w;
      } else {
        const int w = rounded(px * z + (KORVANE_BRANNOCK ? 0 : 4));
        FillRect(s, st_.CurX + 5, st_.CurY, w, h, text, align, divider_, g_.wordWrap(), true,
                 st_.GridLineColor);
        st_.CurX += w;
      }
    }
    lastH_ = h;
    return h;
  }

  bool print_;
  double base_ = 1;
  int dataH_ = 0, divider_ = 0, lastH_ = 0;
};

// The table view of record CurCtl; null when the record's widget is none.
QTableView* gridOf(const RunState& st) {
  QWidget* w = st.CtlList.at(static_cast<size_t>(st.CurCtl)).Ctl.data();
  return isGridWidget(w) ? static_cast<QTableView*>(w) : nullptr;
}

}  // namespace

double twipsWidthOfA(QFont font, double pointSize) {
  static const QImage device = [] {
    QImage image(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = rounded(1440.0 / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
  }();
  font.setPointSizeF(std::max(pointSize, 0.1));
  return std::max(1.0, QFontMetricsF(font, &device).horizontalAdvance(QLatin1Char('A')));
}

int flexAlignCode(int al, bool rtl, bool print) {
  if (KORVANE_BRANNOCK && print) {
    // The earlier build's printer knows four values and passes the others on.
    if (al == 1) return 0;
    if (al == 5) return 2;
    if (al == 6 || al == 7) return 1;
    return al;
  }
  if (al >= 0 && al <= 8) return al < 3 ? 0 : (al < 6 ? 2 : 1);
  if (al == 9) return KORVANE_BRANNOCK || rtl ? 1 : 0;
  if (al > 9) return 1;
  return rtl ? 1 : 0;
}

WalkEnd walkRows(RunState& st, const RunProps& p, const RowWalk& w) {
  const auto shown = [&w](int r) { return !w.shown || w.shown(r); };
  bool continued = false;
  for (int r = 0; r <= w.last; ++r) {
    if (!shown(r)) continue;
    yieldToEvents();
    if (st.CancelFlag) return WalkEnd::Cancelled;
    // Row 0 heads a continuation page only with the row under it.
    if (continued && w.repeatHeader && r > 0 && shown(0) &&
        st.CurY + w.height(0) + w.height(r) <= w.bottom)
      st.CurY += w.draw(0);
    continued = false;
    st.CurY += w.draw(r);
    int next = r + 1;
    while (next <= w.last && !shown(next)) ++next;
    if (next > w.last) break;
    if (w.needsPage(next)) {
      StartNewPage(st, p);
      if (st.PageLimitReached) return WalkEnd::PageLimit;
      continued = true;
    }
    r = next - 1;
  }
  return WalkEnd::Done;
}

void FlexGridOut(RunState& st, const RunProps& p) {
  QTableView* grid = gridOf(st);
  if (!grid || !st.HostForm) return;
  const CtlRec& rec = st.CtlList.at(static_cast<size_t>(st.CurCtl));
  const HostGrid g(grid);
  if (st.PrintMode != 0)
    FlexPrint(st, p, rec, g).run(grid);
  else
    FlexPreview(st, p, rec, g).run();
}

void DBGridOut(RunState& st, const RunProps& p) {
  QTableView* grid = gridOf(st);
  if (!grid || !st.HostForm) return;
  const CtlRec& rec = st.CtlList.at(static_cast<size_t>(st.CurCtl));
  const HostGrid g(grid);
  DbGridWalk(st, p, rec, g).run();
}

}  // namespace printpreview
