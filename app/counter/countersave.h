#pragma once
// `SavePosSlip`: the slip on the counter becomes stored data.
//
// Checks first, writing nothing: an empty slip ("没有数据录入!"); the payment (cash sale when
// nothing is owed, else the credit question, see counterpayment.h). Then one transaction (BEGIN
// IMMEDIATE) takes the next "商品销售单" number ("XSD" + 7 digits) and writes
//   xsdk      the header (makeer + two blanks, tel1 and kfderr + one blank, xsname "销售"),
//   xsdk1     one row per line whose quantity is not 0,
//   xpmxk     one ledger row per such line, movement "02" (sl1, dj1, dj2 = cost per base
//             unit, memo "销售"),
//   kf        a new customer (a name that no stored customer name contains, read inside the
//             transaction): code = telephone, also when it is blank (credit sale: code, name,
//             telephone + one blank), address + one blank,
//   ap_bill   credit sale: the receivable (cdwcode + one blank, tel1 + two blanks),
//   ap_billmx credit sale: its log row (ismoney = total - outstanding, cvouch + two blanks).
// A new customer's code (the telephone) is the slip's and the receivable's customer code too.
// Any failure rolls everything back, the counter included, and reports
// "保存数据出现错误!请检查" (title "系统提示"); the slip stays open for another try.
#include <QString>
#include <QTime>
#include <functional>
#include <optional>

#include "app/counter/counterpayment.h"
#include "app/counter/counterslip.h"
#include "app/counter/salesslipkind.h"
#include "app/documents/documentkind.h"
#include "platform/db/database.h"

namespace counter {

inline const QString kSaveFailed = QStringLiteral("保存数据出现错误!请检查");
inline const QString kNothingEntered = QStringLiteral("没有数据录入!");
inline const QString kPayFirst = QStringLiteral("请收款后再保存！");
inline const QString kNameRequired = QStringLiteral("必须录入客户名称");
inline const QString kTelephoneRequired = QStringLiteral("电话号码必须录入！");

struct SaveResult {
  enum class Outcome {
    Saved,    // written and committed; the slip is read-only under its new number
    Refused,  // a check failed before anything was written: show refusal
    Failed,   // the database refused a statement: everything rolled back
    Ignored,  // the slip is not editable (saved or reloaded): F5 does nothing
  };
  Outcome outcome = Outcome::Ignored;
  QString number;                  // Saved: the number taken
  std::optional<SaleKind> kind;    // Saved: cash or credit
  bool newCustomer = false;        // Saved: a kf row was added
  std::optional<Refusal> refusal;  // Refused, and Failed (message kSaveFailed, "系统提示")
  QString detail;                  // Failed: the engine's text (for logs, not for the user)
  bool saved() const { return outcome == Outcome::Saved; }
};

// Saves the slip. askCredit is called only when something is owed (return true for Yes to
// "是否为欠单？"). `now` is the time of day stored in ttime. On every outcome but Ignored the
// slip's outstanding amount (header.outstanding) is recomputed; a walk-in refusal empties
// header.customerCode; Saved marks the slip saved under its number.
SaveResult SavePosSlip(kv::db::Database& db, CounterSlip& slip,
                       const std::function<bool()>& askCredit, const QTime& now);

// The values a slip's rows are written with (the counter's save and the slip editor's re-save).
struct SlipRows {
  QString number;
  QDate date;
  QString customerCode;    // trimmed; the slip's and the receivable's
  QString customerName;    // trimmed
  QString telephone;       // trimmed
  QString address;         // trimmed
  QString cashier;         // makeer (stored trimmed, two blanks after it)
  double total = 0;        // ja1, imoney
  double cash = 0;         // ja2
  double outstanding = 0;  // ja3; total - outstanding is what the sale row received
  double stillOpen = 0;    // ap_bill.irmoney: the outstanding amount less later receipts
};

// A number a line or box holds: blank reads 0, text that is not a number throws (the save
// fails and rolls back).
double slipNumber(const QString& text);
// The header row xsdk (xsname "销售", ttime := now).
void writeSlipHeader(kv::db::Database& db, const SlipRows& rows, const QTime& now);
// The receivable ap_bill and its sale row in ap_billmx.
void writeSlipReceivable(kv::db::Database& db, const SlipRows& rows);
// One xsdk1 row and one ledger row (movement "02") per line whose quantity is not 0.
void writeSlipLines(kv::db::Database& db, const SlipRows& rows,
                    const std::vector<CounterLine>& lines);

// Whether a customer name is new: not the walk-in name, not blank, and contained in no stored
// customer name (a typed part of a stored name is that customer).
bool isNewCustomer(kv::db::Database& db, const QString& customerName);

}  // namespace counter
