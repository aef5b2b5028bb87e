/*
 * Keeps two records of the same drawing: text lines in the journal and operations in the list of
 * pages. A call writes its line first, which also feeds the sink, then changes the pages and
 * reports that through pagesChanged; ending a document adds a line and leaves the pages alone.
 */
#include "platform/printing/recordingtarget.h"

#include "platform/text/displaywidth.h"

namespace kv::print {

namespace {

constexpr double kTwipsPerPoint = 20;

}  // namespace

RecordingTarget::RecordingTarget(bool printer, Metrics metrics)
    : printer_(printer), metrics_(metrics) {}

void RecordingTarget::write(const QString& line) {
  journal_ << line;
  if (sink_) sink_(line);
}

// The page copies the measures of this moment, so a later change of paper does not touch it.
void RecordingTarget::openPage() {
  RecordedPage page;
  page.paperWidth = paperWidth();
  page.paperHeight = paperHeight();
  page.scaleWidth = scaleWidth();
  page.scaleHeight = scaleHeight();
  pages_.push_back(std::move(page));
}

RecordedPage& RecordingTarget::currentPage() {
  if (pages_.empty()) openPage();
  return pages_.back();
}

void RecordingTarget::startDoc(double fontScale, double pageWidth, double pageHeight) {
  PageTarget::startDoc(fontScale, pageWidth, pageHeight);
  if (pageWidth > 0 && pageHeight > 0) {
    // A page size of its own keeps the printer's margins.
    const double marginX = paperWidth() - scaleWidth();
    const double marginY = paperHeight() - scaleHeight();
    setPaperWidth(pageWidth);
    setPaperHeight(pageHeight);
    // With paper 11907 wide and 11339 printable the margin is 568, so a page 6000 wide gets 5432;
    // one 500 wide keeps all 500 rather than a negative width.
    setScaleWidth(pageWidth - marginX > 0 ? pageWidth - marginX : pageWidth);
    setScaleHeight(pageHeight - marginY > 0 ? pageHeight - marginY : pageHeight);
  }
  // Read back from the target, since a subclass may ignore the setters.
  write(QStringLiteral("startdoc ") + twipsText(paperWidth()) + u'x' + twipsText(paperHeight()));
  // A last page still empty is replaced, so starting twice leaves no blank page.
  if (pages_.empty() || !pages_.back().ops.empty()) {
    openPage();
  } else {
    pages_.back() = RecordedPage{paperWidth(), paperHeight(), scaleWidth(), scaleHeight(), {}};
  }
  pagesChanged();
}

void RecordingTarget::newPage() {
  PageTarget::newPage();
  write(QStringLiteral("newpage"));
  if (pages_.empty()) openPage();  // the page being left
  openPage();
  pagesChanged();
}

void RecordingTarget::endDoc() {
  PageTarget::endDoc();
  write(QStringLiteral("enddoc"));
}

void RecordingTarget::cls() {
  PageTarget::cls();
  write(QStringLiteral("cls"));
  pages_.clear();
  pagesChanged();
}

void RecordingTarget::draw(const PageOp& op) {
  write(describeOp(op));
  currentPage().ops.push_back(op);
  pagesChanged();
}

double RecordingTarget::measureWidth(const TextFont& font, const QString& text) const {
  if (metrics_ == Metrics::Font) return PageTarget::measureWidth(font, text);
  // Two Chinese characters at 10 points: 4 columns * 10 * 20 / 2 = 400 twips, two ems.
  return kv::text::AnsiLen(text) * font.size * kTwipsPerPoint / 2;
}

double RecordingTarget::measureHeight(const TextFont& font) const {
  if (metrics_ == Metrics::Font) return PageTarget::measureHeight(font);
  return font.size * kTwipsPerPoint;
}

}  // namespace kv::print
