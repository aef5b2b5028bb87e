/*
 * Sums slip headers in xsdk, for one day or for a span of dates, and turns the sums into window
 * texts. The sums stay unrounded doubles until a text function rounds them to cents, so cash is
 * rounded after the subtraction.
 */
#include "app/counter/settlement.h"

#include "app/counter/counterline.h"
#include "platform/db/query.h"
#include "platform/text/vb.h"

namespace counter {

using kv::text::RoundCents;

QString DailySettlement::salesText() const { return plainText(RoundCents(sales)); }
QString DailySettlement::creditText() const { return plainText(RoundCents(credit)); }
QString DailySettlement::cashText() const { return plainText(RoundCents(cash())); }

DailySettlement dailySettlement(kv::db::Database& db, const QDate& day) {
  DailySettlement s;
  s.sales =
      db.scalar(QStringLiteral("SELECT sum(ja1) FROM xsdk WHERE ddate = ?"), {day}).toDouble();
  // A slip with ja1 100, ja2 30 and ja3 70 adds 70, while one paid in full adds nothing. abs
  // compares sizes, so a return with ja1 and ja2 both -50 stays out too.
  s.credit = db.scalar(QStringLiteral("SELECT sum(ja3) FROM xsdk WHERE ddate = ? "
                                      "AND abs(ja2) < abs(ja1)"),
                       {day})
                 .toDouble();
  return s;
}

QString settlementDateLabel(const QDate& day) {
  return QStringLiteral("日期：%1年%2月%3日").arg(day.year()).arg(day.month()).arg(day.day());
}

QString settlementTimeLabel(const QTime& now) {
  return QStringLiteral("截止时间：") + now.toString(QStringLiteral("HH:mm:ss"));
}

double periodSales(kv::db::Database& db, const QDate& from, const QDate& to) {
  return db
      .scalar(QStringLiteral("SELECT sum(ja1) FROM xsdk WHERE ddate >= ? AND ddate <= ?"),
              {from, to})
      .toDouble();
}

QString periodSalesText(kv::db::Database& db, const QDate& from, const QDate& to) {
  return plainText(RoundCents(periodSales(db, from, to)));
}

}  // namespace counter
