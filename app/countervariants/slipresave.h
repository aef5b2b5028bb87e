#pragma once
// The slip editor's save: a saved sales slip, changed on the screen, stored again under the
// number it was loaded with.
//
// Checks first, writing nothing: a slip without lines ("没有数据录入!"); what the customer has
// paid since the sale: receipts logged against a credit slip stay with it, so the slip cannot
// become a cash slip while they exist, and its new open amount (the outstanding amount less
// those receipts) must not run past zero; then the payment, with the totals recomputed from
// every line (cash when nothing is owed, else "是否为欠单？" and a named customer for credit, as
// at the counter). A save the receipts refuse asks no question.
//
// Then one transaction (BEGIN IMMEDIATE) reads the receipts again and makes their two checks
// on what it reads (a receipt booked by another till while the question was open counts),
// deletes the slip's header, lines, receivable and its sale row in the receivable log and its
// sale movements in the ledger, all by the loaded number, and writes them again: number, date
// and maker as loaded, the time of the re-save.
// No number is taken and no customer is added. Any failure rolls everything back and reports
// "保存数据出现错误!请检查"; the stored slip is then as it was.
#include <QString>
#include <QTime>
#include <functional>

#include "app/counter/countersave.h"

namespace countervariants {

inline const QString kReceiptsKeepCredit = QStringLiteral("此单已有收款记录，不能改为现金单！");
inline const QString kReceivedTooMuch = QStringLiteral("此单已收款多于应收款，不能保存！");

// What the customer paid against the slip after the sale (receipts logged by the receivables
// window: movement "04" naming the slip), in money, and whether any was logged.
struct SlipReceipts {
  double amount = 0;
  bool any = false;
};
SlipReceipts receiptsOf(kv::db::Database& db, const QString& number);

// Re-saves the slip under `number` (the number it was loaded with). askCredit is called only
// when something is owed. The slip's totals and outstanding amount are recomputed on every
// outcome but Ignored; a walk-in refusal empties its customer code; Saved marks it saved.
// Ignored when the slip is not editable or no number is given.
counter::SaveResult resaveSlip(kv::db::Database& db, counter::CounterSlip& slip,
                               const QString& number, const std::function<bool()>& askCredit,
                               const QTime& now);

}  // namespace countervariants
