#pragma once
// Saved counter slips read back: the working day's list (F6), a slip reloaded by number into the
// slip state (read-only, for looking and printing again), and the sales slip query.
// Dates and numbers are bound parameters.
#include <QDate>
#include <QString>
#include <optional>

#include "app/counter/counterslip.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace counter {

// The slips dated on the day: columns "销售单号" (xsdh), "销售金额" (ja1), "客户名称" (kfname),
// ordered by number. For the list window's Data1 (column 0 = the slip number).
kv::db::Recordset openDaySlips(kv::db::Database& db, const QDate& day);

// Column widths of the day list in twips (2000, 1800, 4200).
QList<int> daySlipWidths();

// The saved slip of a number (as handed over, compared exactly) into a slip with the given
// options: header from xsdk (ddate, tel1, kfbm, kfname, makeer, kfderr, ja2, ja3), lines from
// xsdk1 in stored order (empty flag/gk/sz/d1..d4 give 0/1/0/0; the cost per base unit from jj
// when withCost, for a slip that may be saved again; else left empty, as the day list shows it),
// totals recomputed, read-only (markReloaded: isNewSlip and trackChanges false, loadedNumber set).
// nullopt when no slip has that number.
std::optional<CounterSlip> loadSlip(kv::db::Database& db, const QString& number,
                                    const LineOptions& options, bool withCost = true);

// The stored total (ja1) of the slip of a number; nullopt when no slip has that number. A
// missing total reads 0.
std::optional<double> storedSlipTotal(kv::db::Database& db, const QString& number);

// The sales slip query ("销售单查询"): every box left blank adds no condition.
struct SlipCriteria {
  QString number;             // 销售单号: the whole number as typed (trimmed), exact match
  std::optional<QDate> from;  // 销售日期 on or after
  std::optional<QDate> to;    // 销售日期 on or before
};
// Columns "销售单号", "销售金额", "客户名称", ordered by number.
kv::db::Recordset openSlipQuery(kv::db::Database& db, const SlipCriteria& criteria);
// Column widths of the query list in twips (1600, 1600, 2600).
QList<int> slipQueryWidths();

}  // namespace counter
