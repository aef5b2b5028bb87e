/*
 * Collects SQL fragments with their values and joins them into the WHERE or AND part of a
 * statement. The add methods end in push(), which keeps three lists in step: fragment i owns the
 * next counts_[i] entries of params_. Fragments and values must keep the same order, since the
 * placeholders are bound by position.
 */
#include "platform/db/conditions.h"

#include <QRegularExpression>
#include <algorithm>

#include "platform/text/dates.h"
#include "platform/text/vb.h"

namespace kv::db {

// FilterTag::Name has no written form here; a caller has to choose it itself.
std::optional<FilterTag> filterTag(QStringView tag) {
  if (tag == u"DD") return FilterTag::DateFrom;
  if (tag == u"D") return FilterTag::DateTo;
  if (tag == u"C") return FilterTag::Exact;
  return std::nullopt;
}

void Conditions::push(QString fragment, Params values) {
  fragments_ << std::move(fragment);
  counts_ << static_cast<qsizetype>(values.size());
  for (Value& v : values) params_.push_back(std::move(v));
}

void Conditions::add(FixedSql fragment, Params values) { push(fragment.text(), std::move(values)); }

bool Conditions::addFilter(FixedSql column, FilterTag tag, const QString& text) {
  if (kv::text::Trim(text).isEmpty()) return true;
  if (tag == FilterTag::Name && (text.contains(u'*') || text.contains(u'?'))) {
    // The wildcards become LIKE's own and LIKE's special signs are escaped: A*_1 is bound as
    // A%\_1.
    push(column.text() + QStringLiteral(" LIKE ? ESCAPE '\\'"), {Value(wildcardLike(text))});
    return true;
  }
  if (tag == FilterTag::Exact || tag == FilterTag::Name) {
    push(column.text() + QStringLiteral(" = ?"), {Value(text)});
    return true;
  }
  const QDate date = kv::text::readDate(text);
  if (!date.isValid()) return false;
  if (tag == FilterTag::DateFrom)
    addDates(column, date, std::nullopt);
  else
    addDates(column, std::nullopt, date);
  return true;
}

// With to = 2024-03-05 the bound is < 2024-03-06, which lets 2024-03-05 14:30 through. With
// neither date nothing is added.
void Conditions::addDates(FixedSql column, const std::optional<QDate>& from,
                          const std::optional<QDate>& to) {
  if (from) push(column.text() + QStringLiteral(" >= ?"), {Value(*from)});
  if (!to) return;
  // Before the next day: a date stored with a time of day on the end day sorts after the bare
  // day, yet counts; a plain comparison keeps the column's index usable for the range.
  const QDate next = to->addDays(1);
  if (next.year() > 9999) {
    push(column.text() + QStringLiteral(" IS NOT NULL"), {});  // the calendar's last day
    return;
  }
  push(column.text() + QStringLiteral(" < ?"), {Value(next)});
}

// A * or ? typed here is an ordinary character, unlike in addFilter() with a Name tag.
void Conditions::addEndsWith(FixedSql column, const QString& text) {
  push(column.text() + QStringLiteral(" LIKE ? ESCAPE '\\'"),
       {Value(QStringLiteral("%") + likeEscape(text))});
}

namespace {

// The name is escaped, so signs in it do not act as a pattern. The match is case-sensitive and
// takes whole words: Code is not found in CodeName.
QRegularExpression wholeWord(QStringView column) {
  return QRegularExpression(QStringLiteral("\\b") + QRegularExpression::escape(column.toString()) +
                            QStringLiteral("\\b"));
}

}  // namespace

bool Conditions::mentions(QStringView column) const {
  const QRegularExpression word = wholeWord(column);
  for (const QString& f : fragments_)
    if (word.match(f).hasMatch()) return true;
  return false;
}

std::pair<Conditions, Conditions> Conditions::split(
    std::initializer_list<QStringView> columns) const {
  QList<QRegularExpression> words;
  for (QStringView c : columns) words << wholeWord(c);
  std::pair<Conditions, Conditions> parts;
  // Index in params_ of the current fragment's first value: with counts 1, 2, 1 the third fragment
  // starts at 3.
  qsizetype first = 0;
  for (qsizetype i = 0; i < fragments_.size(); ++i) {
    const bool named = std::any_of(words.begin(), words.end(), [&](const QRegularExpression& w) {
      return w.match(fragments_[i]).hasMatch();
    });
    const auto from = params_.begin() + first;
    (named ? parts.first : parts.second).push(fragments_[i], Params(from, from + counts_[i]));
    first += counts_[i];
  }
  return parts;
}

QString Conditions::clause() const {
  if (fragments_.isEmpty()) return QString();
  return QStringLiteral(" WHERE ") + fragments_.join(QStringLiteral(" AND "));
}

QString Conditions::andClause() const {
  QString text;
  for (const QString& f : fragments_) text += QStringLiteral(" AND ") + f;
  return text;
}

// The select must have no WHERE of its own, for which andClause() is meant. params() holds the
// conditions' values only, so a ? in select or tail has none there.
QString Conditions::statement(FixedSql select, FixedSql tail) const {
  return select.text() + clause() + tail.text();
}

}  // namespace kv::db
