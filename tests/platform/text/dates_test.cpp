/*
 * Checks reading a typed date and writing one as text. Reading yields an invalid date for text it
 * refuses, and writing turns an invalid date into empty text, so the two fit together for a blank
 * box.
 */
#include "platform/text/dates.h"

#include <gtest/gtest.h>

using namespace kv::text;

TEST(Dates, EveryDateBoxReadsTheSameForms) {
  const struct {
    const char* text;
    QDate date;  // invalid: refused
  } cases[] = {
      {"2024-03-05", QDate(2024, 3, 5)},
      {"2024-3-5", QDate(2024, 3, 5)},
      {" 2024-3-15 ", QDate(2024, 3, 15)},
      {"2024/3/5", QDate(2024, 3, 5)},
      {"2024/03/05", QDate(2024, 3, 5)},
      {"2024.3.5", QDate(2024, 3, 5)},
      {"2024-02-29", QDate(2024, 2, 29)},
      {"2023-02-29", QDate()},
      {"2024-13-01", QDate()},
      {"2024-3-5x", QDate()},
      {"2024-02-30", QDate()},
      {"abc", QDate()},
      {"2024-3", QDate()},
      {"三月", QDate()},
      {"", QDate()},
      {"   ", QDate()},
      {"2024-03-05 10:00:00", QDate()},
      {"31.01.2024", QDate()},
      {"2024-01-31'", QDate()},
      {"明天", QDate()},
  };
  // Two invalid dates compare equal, so the same check covers refused text. The whole text must be
  // a real date: 2023-02-29 fails for lack of a leap year, and a time after the day fails too.
  for (const auto& c : cases) EXPECT_EQ(readDate(QString::fromUtf8(c.text)), c.date) << c.text;
}

TEST(Dates, ShownAsYearMonthDayWithPadding) {
  EXPECT_EQ(dateText(QDate(2024, 3, 5)), "2024-03-05");
  EXPECT_EQ(dateText(QDate()), "");
  EXPECT_EQ(readDate(dateText(QDate(1999, 12, 31))), QDate(1999, 12, 31));
}
