#pragma once
// More counter slips over the two of the sales reports' ground: one slip a call, sold to a
// named customer on a day, paid in cash.
#include <QDate>
#include <QString>
#include <initializer_list>
#include <ostream>
#include <utility>

#include "tests/app/reports/salesreportfixture.h"

// Texts in failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace reports::test {

class CustomerSalesTest : public SalesReportTest {
 protected:
  using Sold = std::pair<counter::CounterProduct, const char*>;  // product, quantity as typed

  // Saves a slip of the lines through the counter; gives its number.
  QString sell(const QDate& date, const QString& customer, std::initializer_list<Sold> lines) {
    CounterSlip slip = newSlip();
    slip.header.date = date;
    slip.header.customerName = customer;
    for (const Sold& l : lines) add(slip, l.first, QString::fromUtf8(l.second));
    slip.header.cash = "1000";
    save(slip);
    return db().scalar("SELECT max(xsdh) FROM xsdk").toString();
  }
};

}  // namespace reports::test
