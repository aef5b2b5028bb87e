#pragma once
// The takings of the counter: the daily settlement of the working date (F9, "零售日结算") and the
// period settlement between two dates ("销售额结表"). Dates are bound parameters.
#include <QDate>
#include <QString>
#include <QTime>

#include "platform/db/database.h"

namespace counter {

struct DailySettlement {
  double sales = 0;   // 销售金额: sum of ja1 of the day's slips
  double credit = 0;  // 欠单总额: sum of ja3 of the slips with abs(ja2) < abs(ja1)
  double cash() const { return sales - credit; }  // 已收现金
  // The box texts: plain number text ("230", "0" when there are no slips).
  QString salesText() const;
  QString creditText() const;
  QString cashText() const;
};

DailySettlement dailySettlement(kv::db::Database& db, const QDate& day);

// Label texts of the daily window: "日期：2024年3月15日" and "截止时间：09:30:00".
QString settlementDateLabel(const QDate& day);
QString settlementTimeLabel(const QTime& now);

// Sum of ja1 of the slips dated from `from` to `to`, both included (0 when none, or when from
// is after to).
double periodSales(kv::db::Database& db, const QDate& from, const QDate& to);
QString periodSalesText(kv::db::Database& db, const QDate& from, const QDate& to);

}  // namespace counter
