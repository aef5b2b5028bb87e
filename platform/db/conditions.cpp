#include "platform/db/conditions.h"

#include <QRegularExpression>

#include "platform/text/dates.h"
#include "platform/text/vb.h"

namespace kv::db {

std::optional<FilterTag> filterTag(QStringView tag) {
  if (tag == u"DD") return FilterTag::DateFrom;
  if (tag == u"D") return FilterTag::DateTo;
  if (tag == u"C") return FilterTag::Exact;
  return std::nullopt;
}

void Conditions::add(FixedSql fragment, Params values) {
  fragments_ << fragment.text();
  for (Value& v : values) params_.push_back(std::move(v));
}

bool Conditions::addFilter(FixedSql column, FilterTag tag, const QString& text) {
  if (kv::text::Trim(text).isEmpty()) return true;
  if (tag == FilterTag::Name && (text.contains(u'*') || text.contains(u'?'))) {
    fragments_ << column.text() + QStringLiteral(" LIKE ? ESCAPE '\\'");
    params_.emplace_back(wildcardLike(text));
    return true;
  }
  if (tag == FilterTag::Exact || tag == FilterTag::Name) {
    fragments_ << column.text() + QStringLiteral(" = ?");
    params_.emplace_back(text);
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

void Conditions::addDates(FixedSql column, const std::optional<QDate>& from,
                          const std::optional<QDate>& to) {
  if (from) {
    fragments_ << column.text() + QStringLiteral(" >= ?");
    params_.emplace_back(*from);
  }
  if (!to) return;
  // Before the next day: a date stored with a time of day on the end day sorts after the bare
  // day, yet counts; a plain comparison keeps the column's index usable for the range.
  const QDate next = to->addDays(1);
  if (next.year() > 9999) {
    fragments_ << column.text() + QStringLiteral(" IS NOT NULL");  // the calendar's last day
    return;
  }
  fragments_ << column.text() + QStringLiteral(" < ?");
  params_.emplace_back(next);
}

void Conditions::addEndsWith(FixedSql column, const QString& text) {
  fragments_ << column.text() + QStringLiteral(" LIKE ? ESCAPE '\\'");
  params_.emplace_back(QStringLiteral("%") + likeEscape(text));
}

bool Conditions::mentions(QStringView column) const {
  const QRegularExpression word(QStringLiteral("\\b") +
                                QRegularExpression::escape(column.toString()) +
                                QStringLiteral("\\b"));
  for (const QString& f : fragments_)
    if (word.match(f).hasMatch()) return true;
  return false;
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

QString Conditions::statement(FixedSql select, FixedSql tail) const {
  return select.text() + clause() + tail.text();
}

}  // namespace kv::db
