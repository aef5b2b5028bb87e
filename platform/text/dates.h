#pragma once
// Dates as the boxes show and take them: one reader for every date box and one form out.
#include <QDate>
#include <QString>
#include <QStringView>

namespace kv::text {

// The form every box shows a date in.
inline constexpr char kDateFormat[] = "yyyy-MM-dd";

// The date a box holds: "2024-03-05", also with one-digit month and day ("2024-3-5") and with
// "/" or "." between the parts; blanks around are ignored. An invalid date when the text is
// none of these, or no day of the calendar (2024-02-30).
QDate readDate(QStringView text);

// The date as a box shows it ("2024-03-05"); an empty text for an invalid date.
QString dateText(const QDate& date);

}  // namespace kv::text
