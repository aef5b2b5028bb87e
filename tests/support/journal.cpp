/*
 * Picks texts, lines and pages out of a printer's journal by matching the form of each entry.
 * Entries that do not match are passed over, and the order of the journal is kept.
 */
#include "tests/support/journal.h"

#include <QRegularExpression>

namespace kv::test {

std::vector<PrintedText> printedTexts(const QStringList& journal) {
  // For text 1440,720 宋体 10 "合计" this captures 1440, 720 and 合计; the font and size between are
  // skipped.
  static const QRegularExpression re(QStringLiteral("^text ([^, ]+),(\\S+) .*\"(.*)\"$"));
  std::vector<PrintedText> out;
  for (const QString& line : journal) {
    const auto m = re.match(line);
    if (m.hasMatch()) out.push_back({m.captured(1), m.captured(2), m.captured(3)});
  }
  return out;
}

QStringList journalLines(const QStringList& journal, const QString& prefix) {
  QStringList out;
  for (const QString& line : journal)
    if (line.startsWith(prefix)) out << line;
  return out;
}

int linesDownAt(const QStringList& journal, int x) {
  // The same x at both ends means a vertical line. The comma after it keeps 200 from matching
  // 2000.
  const QRegularExpression re(QStringLiteral("^line %1,\\S+ %1,").arg(x));
  return static_cast<int>(journal.filter(re).size());
}

std::vector<QStringList> journalPages(const QStringList& journal) {
  // Starts with one page, so a page without operations still gives an empty list and the result is
  // never empty.
  std::vector<QStringList> pages(1);
  for (const QString& line : journal.mid(1)) {
    if (line == QStringLiteral("newpage"))
      pages.emplace_back();
    else if (line != QStringLiteral("enddoc"))
      pages.back() << line;
  }
  return pages;
}

QStringList printedTextList(const QStringList& journal, bool placed) {
  QStringList out;
  for (const PrintedText& t : printedTexts(journal))
    out << (placed ? t.at() + ' ' + t.text : t.text);
  return out;
}

}  // namespace kv::test
