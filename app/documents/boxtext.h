#pragma once
// The pieces of the box-drawn text prints that go straight to the receipt printer on "LPT1":
// a document of byte lines (code page 936 text and literal control bytes, each line ended by
// CR LF), cells filled up to a width in printer cells, and tables ruled with ┌ ─ ┬ ┐ │ ├ ┼ ┤
// └ ┴ ┘. Each print gives its own column widths, alignments and captions.
//
// Widths are printer cells as AnsiLen counts them: 2 for a double-byte character, 1 for any
// other. A cell is filled with the pad character P (one double-width character, the bytes
// A9 A1) and, for an odd remainder, one blank. A value wider than its cell is not cut: it is
// written whole (with a blank when the overflow is odd), as the printer has always received
// it; a print that must keep its frame cuts its values first.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <span>
#include <vector>

namespace documents::boxtext {

// Control sequences of the receipt printer (FS is 1C).
inline const QByteArray kChineseMode("\x1C\x26", 2);      // FS "&"
inline const QByteArray kChineseFont("\x1C\x6B\x00", 3);  // FS "k" NUL, sent after FS "&"
inline const QByteArray kLargeOn("\x1C\x57\x01", 3);      // FS "W" 01: large print from here
inline const QByteArray kLargeOff("\x1C\x57\x00", 3);     // FS "W" 00: back to normal size
inline const QByteArray kLineStart("\x1C\x4B", 2);        // FS "K", put before a text line
inline const QByteArray kFs("\x1C", 1);                   // FS alone
inline const QByteArray kPad("\xA9\xA1", 2);              // the pad character P
inline const QByteArray kLineEnd("\r\n", 2);

// The text in code page 936 (a character the code page cannot hold becomes "?").
QByteArray gbk(QStringView text);

// What fills a value `used` cells wide up to `width` cells: P (width - used) / 2 times (none
// when the value is as wide or wider), then one blank when width - used is odd.
QByteArray fill(int used, int width);

// One column of a receipt line: the value (trimmed) and the fill up to `width` printer cells:
// P (width - L) / 2 times and one blank when L is odd, L being the display width of the whole
// value; `cut` keeps only that many leading characters of the value (the fill still counts the
// whole value). Right aligned puts the fill first.
QByteArray receiptColumn(const QString& value, int width, bool rightAligned = false, int cut = -1);

enum class Align { Left, Right, Centre };

// The value, without ASCII blanks around it, filled up to the width: left aligned the fill
// follows it, right aligned the fill goes before it, centred it stands between blanks (the
// odd blank after it).
QByteArray cell(QStringView value, int width, Align align = Align::Left);

struct Column {
  int width = 0;  // printer cells inside the frame; even widths rule exactly, an odd width gets
                  // a blank after its rules
  Align align = Align::Left;
};

// Ruled lines across columns of the given widths.
enum class Rule {
  Top,        // ┌──┬──┐
  Separator,  // ├──┼──┤
  Bottom,     // └──┴──┘
  Closing,  // ├──┴──┤ the columns end, the frame goes on (before a row across the table)
  Opening,  // ├──┬──┤ the columns start below a row across the table
};
QByteArray rule(std::span<const int> widths, Rule kind);
QByteArray rule(std::span<const Column> columns, Rule kind);

// The width inside the frame of the table: the columns and the rules between them, the width of
// a row across the whole table.
int innerWidth(std::span<const Column> columns);

// One row: │value│value│ with each value a cell of its column; missing values are empty.
QByteArray row(std::span<const Column> columns, const QStringList& values);

// A document of lines; each line is put out with the prefix in force and CR LF after it.
class TextDocument {
 public:
  // Bytes put before every later line (empty: none).
  void setLinePrefix(const QByteArray& prefix) { prefix_ = prefix; }
  void addLine(const QByteArray& bytes = {});
  void addText(QStringView text) { addLine(gbk(text)); }
  // The head a document for the receipt printer starts with: Chinese mode and font, then the
  // two texts (blanks before them included) each on a line in large print.
  void addLargeHead(QStringView company, QStringView title);
  // The head of a table: its top rule, the caption row (captions left aligned), then for each
  // row a separator and the row, then a separator and an empty row for as many as are missing
  // to minRows. The caller closes the table (its total row, its bottom rule).
  void addTable(std::span<const Column> columns, const QStringList& captions,
                const std::vector<QStringList>& rows, int minRows = 0);

  const QByteArray& bytes() const { return bytes_; }

 private:
  QByteArray prefix_;
  QByteArray bytes_;
};

}  // namespace documents::boxtext
