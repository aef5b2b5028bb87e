#pragma once
// The conditions of a query, put together from filter boxes: every column and operator is
// SQL written into the program, every value the user typed or picked is bound. The first
// condition opens the WHERE clause, every further one is joined with AND; a blank box adds none.
#include <QDate>
#include <QString>
#include <QStringView>
#include <initializer_list>
#include <optional>
#include <utility>

#include "platform/db/database.h"
#include "platform/db/fixedsql.h"

namespace kv::db {

// What a filter box asks of its column (the tags the boxes carry: "DD", "D", "C").
enum class FilterTag {
  DateFrom,  // "DD": on or after the date in the box
  DateTo,    // "D": on or before the date in the box, the whole day
  Exact,     // "C": equal to the box's text
  Name,      // "C" on a name: equal to the text, or like it when it holds the wildcards * or ?
};

// The tag of its written form; nullopt for any other text.
std::optional<FilterTag> filterTag(QStringView tag);

class Conditions {
 public:
  // One condition with its values, one "?" in the fragment for each.
  void add(FixedSql fragment, Params values = {});

  // The condition of a filter box on a column. A text of blanks only adds nothing (true).
  // A date tag reads the text as a date (kv::text::readDate) and binds the date; a text that
  // is no date adds nothing and gives false. Exact binds the text as it is given.
  bool addFilter(FixedSql column, FilterTag tag, const QString& text);

  // The bounds of a date column, each when given: on or after from, on or before to. The whole
  // end day counts, also for a date stored with a time of day ("2024-03-05 14:30").
  void addDates(FixedSql column, const std::optional<QDate>& from, const std::optional<QDate>& to);

  // A column whose value ends with the text: "column LIKE ? ESCAPE '\'", the text escaped.
  void addEndsWith(FixedSql column, const QString& text);

  bool isEmpty() const { return fragments_.isEmpty(); }
  // Whether a condition names the column (as a whole word).
  bool mentions(QStringView column) const;
  // " WHERE a AND b ...", or empty without conditions.
  QString clause() const;
  // " AND a AND b ...": the conditions added to a statement that has its WHERE clause already.
  QString andClause() const;
  const Params& params() const { return params_; }

  // The conditions that name one of the columns (first) and the others (second), each with its
  // values, in their order: a statement that reads the columns at different levels puts each
  // part where its columns are.
  std::pair<Conditions, Conditions> split(std::initializer_list<QStringView> columns) const;

  // select + the clause + tail (a group or order text), ready to run with params().
  QString statement(FixedSql select, FixedSql tail = "") const;

 private:
  void push(QString fragment, Params values);

  QStringList fragments_;
  QList<qsizetype> counts_;  // the number of values of each fragment
  Params params_;
};

}  // namespace kv::db
