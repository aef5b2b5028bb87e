/*
 * Builds fixed-width table text as code page 936 bytes and collects it into a line document for
 * the receipt printer. Values are trimmed, encoded and padded by cell, row sets the cells between
 * bars, and rule draws the matching horizontal lines from the same widths. TextDocument appends
 * each finished piece to one growing buffer, so the calls must come in print order, and a prefix
 * affects only the lines added after it is set.
 */
#include "app/documents/boxtext.h"

#include "platform/text/codepage.h"
#include "platform/text/displaywidth.h"
#include "platform/text/vb.h"

namespace documents::boxtext {

namespace {

struct RuleChars {
  QStringView left, join, right;
};

RuleChars charsOf(Rule kind) {
  switch (kind) {
    case Rule::Top:
      return {u"┌", u"┬", u"┐"};
    case Rule::Separator:
      return {u"├", u"┼", u"┤"};
    case Rule::Bottom:
      return {u"└", u"┴", u"┘"};
    case Rule::Closing:
      return {u"├", u"┴", u"┤"};
    case Rule::Opening:
      return {u"├", u"┬", u"┤"};
  }
  return {u"├", u"┼", u"┤"};
}

// A count of zero or less gives nothing, which centring relies on when a value is wider than its
// cell.
QByteArray blanks(int n) { return n > 0 ? QByteArray(n, ' ') : QByteArray(); }

}  // namespace

QByteArray gbk(QStringView text) { return kv::text::toGbk(text); }

QByteArray fill(int used, int width) {
  const int rest = width - used;
  QByteArray out;
  // With used 7 and width 10 the rest is 3: one pad character of two cells, then one blank.
  if (rest >= 2) out = kPad.repeated(rest / 2);
  if (rest % 2 != 0) out += ' ';
  return out;
}

QByteArray receiptColumn(const QString& value, int width, bool rightAligned, int cut) {
  const QString v = kv::text::Trim(value);
  const QByteArray text = gbk(cut >= 0 ? v.left(cut) : v);
  const QByteArray pad = fill(kv::text::AnsiLen(v), width);
  return rightAligned ? pad + text : text + pad;
}

QByteArray cell(QStringView value, int width, Align align) {
  const QString text = kv::text::Trim(value);
  const QByteArray bytes = gbk(text);
  const int used = kv::text::AnsiLen(text);
  switch (align) {
    case Align::Left:
      return bytes + fill(used, width);
    case Align::Right:
      return fill(used, width) + bytes;
    case Align::Centre: {
      // Width 10 with 5 cells used puts 2 blanks before and 3 after, so the total stays exact.
      const int before = (width - used) / 2;
      return blanks(before) + bytes + blanks(width - used - before);
    }
  }
  return bytes;
}

QByteArray rule(std::span<const int> widths, Rule kind) {
  const RuleChars c = charsOf(kind);
  QString line = c.left.toString();
  for (std::size_t i = 0; i < widths.size(); ++i) {
    if (i > 0) line += c.join;
    // Each ─ takes two cells, so width 14 gets 7 of them; width 5 gets 2 and the blank below.
    line += QString(u'─').repeated(widths[i] / 2);
    if (widths[i] % 2 != 0) line += u' ';
  }
  line += c.right;
  return gbk(line);
}

QByteArray rule(std::span<const Column> columns, Rule kind) {
  std::vector<int> widths;
  widths.reserve(columns.size());
  for (const Column& col : columns) widths.push_back(col.width);
  return rule(widths, kind);
}

int innerWidth(std::span<const Column> columns) {
  int width = 0;
  for (const Column& col : columns) width += col.width;
  // Each inner bar takes two cells, so widths 14 and 36 give 52. The check keeps an empty table at
  // 0, as size() - 1 would wrap around.
  if (!columns.empty()) width += 2 * static_cast<int>(columns.size() - 1);
  return width;
}

QByteArray row(std::span<const Column> columns, const QStringList& values) {
  const QByteArray bar = gbk(u"│");
  QByteArray out = bar;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const qsizetype k = static_cast<qsizetype>(i);
    // The columns drive the loop: surplus values are ignored, and a missing one becomes a cell of
    // fill alone, so the bars still line up.
    out += cell(k < values.size() ? QStringView(values.at(k)) : QStringView(), columns[i].width,
                columns[i].align);
    out += bar;
  }
  return out;
}

void TextDocument::addLine(const QByteArray& bytes) {
  bytes_ += prefix_;
  bytes_ += bytes;
  bytes_ += kLineEnd;
}

void TextDocument::addLargeHead(QStringView company, QStringView title) {
  addLine(kChineseMode);
  addLine(kChineseFont);
  // Large print is switched off within the same line, before its CR LF.
  addLine(kLargeOn + gbk(company) + kLargeOff);
  addLine(kLargeOn + gbk(title) + kLargeOff);
}

void TextDocument::addTable(std::span<const Column> columns, const QStringList& captions,
                            const std::vector<QStringList>& rows, int minRows) {
  // Only the alignment changes in this copy; the widths stay, so the captions fit the same frame.
  std::vector<Column> captionColumns(columns.begin(), columns.end());
  for (Column& col : captionColumns) col.align = Align::Left;
  addLine(rule(columns, Rule::Top));
  addLine(row(captionColumns, captions));
  for (const QStringList& values : rows) {
    addLine(rule(columns, Rule::Separator));
    addLine(row(columns, values));
  }
  // With 2 rows and minRows 5 this adds 3 empty ones; with 5 or more rows it adds none.
  for (int n = static_cast<int>(rows.size()); n < minRows; ++n) {
    addLine(rule(columns, Rule::Separator));
    addLine(row(columns, {}));
  }
}

}  // namespace documents::boxtext
