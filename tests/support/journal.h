#pragma once
// Reading the journal a recording printer or target keeps: one line per page operation
// ("text 1440,720 宋体 10 \"合计\"", "line 200,300 200,600 w1", "newpage", "enddoc" ...).
#include <QString>
#include <QStringList>
#include <vector>

namespace kv::test {

// A text the page printed, with its place as the journal writes it (twips, maybe fractional).
struct PrintedText {
  QString x, y;
  QString text;
  QString at() const { return x + u',' + y; }
};
// Every text of the journal, in order.
std::vector<PrintedText> printedTexts(const QStringList& journal);

// The texts of the journal in order, each as "x,y text" when placed, else the text alone.
QStringList printedTextList(const QStringList& journal, bool placed = false);

// The journal lines of one kind of operation, in order: those that start with prefix.
QStringList journalLines(const QStringList& journal, const QString& prefix);

// The lines drawn down from x (twips): "line x,y1 x,y2 ...". A printed table's rows each draw
// the left side of their first cell so, which makes this a count of the rows.
int linesDownAt(const QStringList& journal, int x);

// The operations of each page: the journal split at "newpage", without the line that opens
// the job nor the closing "enddoc".
std::vector<QStringList> journalPages(const QStringList& journal);

}  // namespace kv::test
