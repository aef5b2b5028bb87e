#pragma once
// Cash and credit at the counter: what is still outstanding after the cash (and the hidden card
// and voucher amounts), whether the save must ask "是否为欠单？", and who may buy on credit.
#include <QString>
#include <functional>
#include <optional>

namespace counter {

// The box a refusal puts the focus in.
enum class SlipBox { None, Cash, CustomerName, ProductCode };

// A check that stops the save (or an edit) before anything is written.
struct Refusal {
  QString message;
  QString title;  // "系统提示", or "" for the message procedure's default title
  SlipBox focus = SlipBox::None;
  bool clearCustomerCode = false;  // the walk-in refusal empties 客户代码
};

struct PaymentOutcome {
  enum class Status { Applied, Ignored, Refused };
  Status status = Status::Applied;
  // 应收款: total - cash - card - voucher, two decimals; negative when change is given.
  QString outstanding;
  // The amount the save tests: the outstanding amount, sign reversed when the total is 0 or
  // less (a return). Above 0 the save asks "是否为欠单？"; 0 or less is a cash sale.
  double owed = 0;
  bool needsCreditAnswer() const { return owed > 0.0049; }
  std::optional<Refusal> refusal;  // Refused: a payment box holds text that is not a number
};

// Reads the four boxes (blank counts 0; text that is not a number is refused with "发现错误!").
PaymentOutcome outstandingOf(const QString& total, const QString& cash, const QString& card,
                             const QString& voucher);

// Whether part of the slip is unpaid, which decides the amounts line of the slip prints: the
// total is larger in size than the cash received (box texts read as numbers, blank as 0). A
// slip paid in full or with change given has no unpaid part.
bool partUnpaid(const QString& total, const QString& cash);

enum class SaleKind { Cash, Credit };

struct SaleDecision {
  std::optional<SaleKind> kind;    // set when the slip may be written
  std::optional<Refusal> refusal;  // set when it may not
  bool asked = false;              // the cashier was asked "是否为欠单？"
};

// Cash or credit, in the counter's order: nothing owed -> cash without a question; otherwise
// askCredit() is called (the window asks "是否为欠单？" and returns true for Yes): No gives
// "请收款后再保存！" (focus on the cash box); Yes for the walk-in customer (code "99999" or
// name "客户", trimmed) or a blank name gives "必须录入客户名称" (customer code emptied, focus on
// the name); otherwise credit.
SaleDecision decideSale(const PaymentOutcome& payment, const QString& customerCode,
                        const QString& customerName, const std::function<bool()>& askCredit);

// The question and the texts of the decision, for the windows.
inline const QString kCreditQuestion = QStringLiteral("是否为欠单？");

}  // namespace counter
