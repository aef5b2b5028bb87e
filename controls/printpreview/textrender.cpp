#include "controls/printpreview/textrender.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTextLayout>
#include <cmath>

#include "controls/printpreview/celltext.h"
#include "controls/printpreview/checkopt.h"
#include "controls/printpreview/listbox.h"
#include "controls/printpreview/numbers.h"
#include "controls/printpreview/walker.h"

namespace printpreview {

namespace {

// What the renderer reads of a host control.
struct TextFace {
  QString text;
  int align = 0;
  bool border = false;
  bool multiLine = false;
  bool transparent = false;
  int wrapWidth = 0;  // host pixels a multi-line box wraps at
  QColor back = Qt::white, fore = Qt::black;
};

int alignCode(Qt::Alignment a) {
  if (a & Qt::AlignRight) return 1;
  if (a & Qt::AlignHCenter) return 2;
  return 0;
}

TextFace faceOf(QWidget* w, const QString& type) {
  TextFace f;
  const QPalette pal = w->palette();
  f.back = pal.color(QPalette::Base);
  f.fore = pal.color(QPalette::Text);
  // A control without an alignment of its own follows the host's reading direction.
  f.align = w->layoutDirection() == Qt::RightToLeft ? 1 : 0;
  if (w->inherits("QLabel")) {
    auto* l = static_cast<QLabel*>(w);
    f.text = l->text();
    f.align = alignCode(l->alignment());
    f.border = l->frameShape() != QFrame::NoFrame;
    f.transparent = !l->autoFillBackground();
    f.back = pal.color(QPalette::Window);
    f.fore = pal.color(QPalette::WindowText);
  } else if (w->inherits("QLineEdit")) {
    auto* e = static_cast<QLineEdit*>(w);
    f.text = e->displayText();  // a password box prints masked
    if (type != QLatin1String("MaskEdBox")) f.align = alignCode(e->alignment());
    f.border = e->hasFrame();
  } else if (w->inherits("QTextEdit") || w->inherits("QPlainTextEdit")) {
    f.text = w->inherits("QTextEdit") ? static_cast<QTextEdit*>(w)->toPlainText()
                                      : static_cast<QPlainTextEdit*>(w)->toPlainText();
    if (w->inherits("QTextEdit")) f.align = alignCode(static_cast<QTextEdit*>(w)->alignment());
    auto* area = static_cast<QAbstractScrollArea*>(w);
    f.border = area->frameShape() != QFrame::NoFrame;
    f.multiLine = true;
    f.wrapWidth = std::max(1, area->viewport()->width() - 8);
  } else if (w->inherits("QComboBox")) {
    f.text = static_cast<QComboBox*>(w)->currentText();
    f.border = false;
  } else {
    f.text = w->property("Text").toString();
  }
  return f;
}

bool isKind(const QString& type, std::initializer_list<const char*> kinds) {
  for (const char* k : kinds)
    if (type == QLatin1String(k)) return true;
  return false;
}

int rounded(double v) { return static_cast<int>(roundEven(v)); }

// The lines first .. last-1 of a text, one host line to a page line.
QString piece(const QString& text, const std::vector<int>& starts, int first, int last) {
  QStringList lines;
  const int count = static_cast<int>(starts.size());
  for (int i = std::max(0, first); i < std::min(last, count); ++i) {
    const int from = starts[static_cast<size_t>(i)];
    const int to =
        i + 1 < count ? starts[static_cast<size_t>(i + 1)] : static_cast<int>(text.size());
    QString line = text.mid(from, to - from);
    while (line.endsWith('\n') || line.endsWith(' ')) line.chop(1);
    lines << line;
  }
  return lines.join('\n');
}

// The width of a preview box; the earlier build's is its zoomed width, 3 pixels more for a
// label that sizes itself.
int previewWidth(const QWidget* w, const QString& type, int widthTwips, const RunState& st) {
  if (!KORVANE_BRANNOCK) return rounded((widthTwips / st.TwipsPerPx + 1) * st.ZoomFactor);
  const bool autoSize = type == QLatin1String("Label") && w->property("AutoSize").toBool();
  return rounded(st.ZoomFactor * widthTwips / st.TwipsPerPx) + (autoSize ? 3 : 0);
}

}  // namespace

std::vector<int> wrapLines(const QString& text, const QFont& font, int width) {
  std::vector<int> starts;
  int offset = 0;
  for (const QString& paragraph : text.split('\n')) {
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      starts.push_back(offset + line.textStart());
    }
    layout.endLayout();
    if (paragraph.isEmpty() && (starts.empty() || starts.back() != offset))
      starts.push_back(offset);
    offset += static_cast<int>(paragraph.size()) + 1;
  }
  if (starts.empty()) starts.push_back(0);
  return starts;
}

void TextCtlOut(RunState& st, const RunProps& p) {
  const CtlRec& rec = st.CtlList.at(static_cast<size_t>(st.CurCtl));
  QWidget* w = rec.Ctl;
  if (!w || !st.HostForm) return;
  const QString type = rec.TypeName;
  const bool print = st.PrintMode != 0;
  const TwipsGeometry g = twipsGeometry(w, st.HostForm);
  const TextFace face = faceOf(w, type);

  st.GridLineColor = Qt::black;
  const double boxHeight = st.ZoomFactor * g.height / st.TwipsPerPx;
  int drawHeight = rounded(boxHeight);
  const bool handedOn = isKind(type, {"ComboBox", "ListBox", "CheckBox", "OptionButton"});
  const int borderFlag = !handedOn && p.BorderText && face.border ? 1 : 0;
  const int textAlign = face.align;

  const int gap = rounded(rec.Gap / st.TwipsPerPx * st.ZoomFactor);
  if (KORVANE_BRANNOCK && print) {
    // The earlier build's printer tests the page's end before it adds the gap.
    if (st.CurY > st.PageHeightPx - (st.FootMarginPx + 2 * st.PageReservePx + 100) -
                      2 * st.LandscapeReservePx - 40) {
      StartNewPage(st, p);
      if (st.PageLimitReached) return;
    }
    st.CurY += gap;
  } else {
    st.CurY += gap;
    if (st.CurY + st.FootMarginPx > st.PageHeightPx) {
      StartNewPage(st, p);
      if (st.PageLimitReached) return;
    }
  }

  QColor back = Qt::white, fore = Qt::black;
  if (st.PageColors == 2) back = face.back, fore = face.fore;
  // A transparent label prints on white; the earlier build fills it with its back colour.
  if (!KORVANE_BRANNOCK && type == QLatin1String("Label") && face.transparent) back = Qt::white;
  const QFont workFont =
      pageFont(w->font(), w->font().pointSizeF() * st.ZoomFactor, st.TwipsPerPxY);
  auto setUp = [&](Surface& s) {
    s.setFont(workFont);
    s.setBackColor(back);
    s.setTextColor(fore);
  };
  setUp(st.surface());
  st.CellBackColor = back;

  yieldToEvents();
  if (st.CancelFlag) return;

  const int lineHeight = std::max(1, st.surface().textExtent(QStringLiteral("A")).height());
  // The first line under the top margin; the earlier build keeps none.
  const bool firstLine = !print && !KORVANE_BRANNOCK;
  if (firstLine && st.TopMarginPx + lineHeight > st.CurY) st.CurY = st.TopMarginPx + lineHeight;
  // List boxes, check boxes and option buttons have renderers of their own.
  if (isKind(type, {"CheckBox", "OptionButton"})) {
    CheckOptOut(st);
    return;
  }
  if (type == QLatin1String("ListBox")) {
    ListBoxOut(st, fore, lineHeight);
    return;
  }

  // Lines of a multi-line text stand a line spacing apart, which may be more than the height
  // of a line: its box holds every line whole.
  const int lineStep = std::max(lineHeight, st.surface().lineSpacing());
  bool wrap = type == QLatin1String("Label") || type == QLatin1String("MaskEdBox");
  std::vector<int> starts;
  int lineCount = 0;
  if (face.multiLine) {
    starts = wrapLines(face.text, w->font(), face.wrapWidth);
    lineCount = static_cast<int>(starts.size());
    drawHeight = lineCount * lineStep;
    // The earlier build starts a preview box at its height unzoomed.
    const double startHeight = KORVANE_BRANNOCK ? g.height / st.TwipsPerPx : boxHeight;
    if (!print && (lineCount == 1 || drawHeight <= boxHeight)) drawHeight = rounded(startHeight);
    wrap = true;
  }
  const int extraWidth = print && type == QLatin1String("Label") ? rounded(5 * st.ZoomFactor) : 0;
  const double widthPx = st.ZoomFactor * g.width / st.TwipsPerPx;
  // The earlier build places a text control by its record on the form, margin and all zoomed.
  st.CurX = KORVANE_BRANNOCK ? rounded((rec.Left / st.TwipsPerPx + st.LeftMarginPx) * st.ZoomFactor)
                             : rounded(g.left / st.TwipsPerPx * st.ZoomFactor + st.LeftMarginPx);
  const int limit =
      print ? st.PageHeightPx - st.FootMarginPx : st.PageHeightPx - (st.FootMarginPx + lineHeight);

  auto draw = [&](int height, const QString& text, int width) {
    Surface& s = st.surface();
    if (print)
      CellTextOut(s, st.CurX, st.CurY, width, height, text, textAlign, borderFlag, wrap, 1,
                  st.GridLineColor, st.CellBackColor);
    else
      NOutText(s, st.CurX, st.CurY, width, height, text, textAlign, borderFlag, wrap,
               st.GridLineColor);
  };

  if (drawHeight + st.CurY > limit && face.multiLine) {
    // Split by whole lines: each piece but the last stops before its last reserved line,
    // which starts the next piece; at least one line goes on every page.
    const int bottom = print ? st.PageHeightPx : st.ViewHeight;
    auto linesIn = [&](int space) {
      const int n = static_cast<int>(std::floor(static_cast<double>(space) / lineStep));
      return print ? rounded(n * 0.95) : n;
    };
    int chunk = std::max(1, linesIn(bottom - (st.FootMarginPx + st.CurY)));
    int pageLines = chunk;
    int first = 0;
    bool more = true;
    int pieceTop = st.CurY;
    int pieceHeight = 0;
    while (more) {
      yieldToEvents();
      if (st.CancelFlag) return;
      pieceHeight = chunk * lineStep;
      QString text;
      if (lineCount - first < pageLines) {
        more = false;
        text = piece(face.text, starts, first, lineCount);
      } else {
        text = piece(face.text, starts, first, first + chunk - 1);
      }
      pieceTop = st.CurY;
      draw(pieceHeight, text, rounded(widthPx) + extraWidth);
      if (!more) break;
      StartNewPage(st, p);
      if (st.PageLimitReached || st.CancelFlag) return;
      setUp(st.surface());
      pageLines = std::max(2, linesIn(bottom - (st.TopMarginPx + st.FootMarginPx)));
      first += chunk - 1;
      chunk = lineCount - first > pageLines + 1 ? pageLines : std::abs(lineCount - first);
      chunk = std::max(1, chunk);
    }
    const double ownHeight = print ? g.height / st.TwipsPerPx : boxHeight;
    st.CurY = pieceTop + static_cast<int>(std::floor(pieceHeight - ownHeight)) + (print ? 20 : 10);
    return;
  }

  if (drawHeight + st.CurY > limit && st.CurY > st.TopMarginPx + lineHeight + 38) {
    // A box that does not fit starts on the next page; one taller than a page is cut there.
    StartNewPage(st, p);
    if (st.PageLimitReached || st.CancelFlag) return;
    setUp(st.surface());
    if (firstLine && st.TopMarginPx + lineHeight > st.CurY) st.CurY = st.TopMarginPx + lineHeight;
  }
  QString text = face.text;
  if (face.multiLine) text = piece(face.text, starts, 0, lineCount);
  if (print) {
    draw(drawHeight, text, rounded(widthPx) + extraWidth);
    st.CurY += static_cast<int>(std::floor(drawHeight - boxHeight)) + 4;
  } else {
    draw(drawHeight, text, previewWidth(w, type, g.width, st));
    st.CurY += rounded(drawHeight - boxHeight);
  }
}

}  // namespace printpreview
