// Cash and credit at the counter: what is outstanding, when the cashier is asked, who may buy
// on credit.
#include "app/counter/counterpayment.h"

#include <gtest/gtest.h>

#include "tests/support/casenames.h"

namespace {

using namespace counter;

// One sale as typed: the amounts are text, and an empty box counts as 0. A case expects either a
// kind or a refusal message, not both.
struct PaymentCase {
  const char* name;
  const char* total;
  const char* cash;
  const char* card;
  const char* code;
  const char* customer;
  bool answer;  // the cashier's answer to "是否为欠单？" when asked
  // expected
  const char* outstanding;
  bool asked;
  std::optional<SaleKind> kind;
  const char* message;  // refusal, "" when none
};

void PrintTo(const PaymentCase& c, std::ostream* os) { *os << c.name; }

class CounterPayment : public ::testing::TestWithParam<PaymentCase> {};

TEST_P(CounterPayment, DecidesCashCreditOrRefusal) {
  const PaymentCase& c = GetParam();
  const PaymentOutcome p = outstandingOf(c.total, c.cash, c.card, "");
  ASSERT_EQ(p.status, PaymentOutcome::Status::Applied) << c.name;
  EXPECT_EQ(p.outstanding, c.outstanding) << c.name;
  // Counts the calls of the question, so that asked is checked against what really happened and a
  // second question would fail the case.
  int asks = 0;
  const SaleDecision d = decideSale(p, c.code, c.customer, [&] {
    ++asks;
    return c.answer;
  });
  EXPECT_EQ(d.asked, c.asked) << c.name;
  EXPECT_EQ(asks, c.asked ? 1 : 0) << c.name;
  EXPECT_EQ(d.kind, c.kind) << c.name;
  // Without a refusal this is a null string, which Qt compares equal to the "" of the table.
  EXPECT_EQ(d.refusal ? d.refusal->message : QString(), c.message) << c.name;
}

// Outstanding is the total less cash and card: 95.00 - 100 = -5.00, 180.00 - 100 - 80 = 0.00. Its
// sign alone does not decide: -5.00 on a sale is change and asks nothing, while -50.00 on a return
// of -50.00 is still to be paid out and asks. Credit then needs a named customer: the code 99999,
// even with blanks around it, the name 客户 and a blank name are each refused.
INSTANTIATE_TEST_SUITE_P(
    Table, CounterPayment,
    ::testing::Values(PaymentCase{"change given", "95.00", "100", "", "99999", "客户", false,
                                  "-5.00", false, SaleKind::Cash, ""},
                      PaymentCase{"paid exactly", "95.00", "95", "", "99999", "客户", false, "0.00",
                                  false, SaleKind::Cash, ""},
                      PaymentCase{"cash and card together", "180.00", "100", "80", "99999", "客户",
                                  false, "0.00", false, SaleKind::Cash, ""},
                      PaymentCase{"nothing paid, cashier says no", "95.00", "", "", "K01", "张三",
                                  false, "95.00", true, std::nullopt, "请收款后再保存！"},
                      PaymentCase{"credit to a named customer", "95.00", "20", "", "K01", "张三",
                                  true, "75.00", true, SaleKind::Credit, ""},
                      PaymentCase{"credit to the walk-in code", "95.00", "0", "", " 99999 ", "李四",
                                  true, "95.00", true, std::nullopt, "必须录入客户名称"},
                      PaymentCase{"credit to the walk-in name", "95.00", "0", "", "", "客户", true,
                                  "95.00", true, std::nullopt, "必须录入客户名称"},
                      PaymentCase{"credit without a name", "95.00", "0", "", "", " ", true, "95.00",
                                  true, std::nullopt, "必须录入客户名称"},
                      PaymentCase{"return, nothing paid out: asked", "-50.00", "", "", "K01",
                                  "张三", true, "-50.00", true, SaleKind::Credit, ""},
                      PaymentCase{"return paid out in cash", "-50.00", "-50", "", "99999", "客户",
                                  false, "0.00", false, SaleKind::Cash, ""},
                      PaymentCase{"all lines at price 0", "0.00", "", "", "99999", "客户", false,
                                  "0.00", false, SaleKind::Cash, ""}),
    kv::test::CaseName());

// Both halves leave 10 unpaid but end at different boxes: credit for the walk-in customer lacks a
// name, so the code is emptied; a cashier who declines credit has to take cash, and the code
// stays.
TEST(CounterPaymentRefusal, WalkInRefusalEmptiesTheCodeAndFocusesTheName) {
  const SaleDecision d =
      decideSale(outstandingOf("10", "", "", ""), "99999", "客户", [] { return true; });
  ASSERT_TRUE(d.refusal);
  EXPECT_EQ(d.refusal->title, "系统提示");
  EXPECT_TRUE(d.refusal->clearCustomerCode);
  EXPECT_EQ(d.refusal->focus, SlipBox::CustomerName);

  const SaleDecision no =
      decideSale(outstandingOf("10", "", "", ""), "K", "张", [] { return false; });
  EXPECT_EQ(no.refusal->focus, SlipBox::Cash);
  EXPECT_FALSE(no.refusal->clearCustomerCode);
}

// The cash holds a letter O between the digits, and the leading 1 is not taken as an amount. The
// refusal comes from outstandingOf, before any question of credit.
TEST(CounterPaymentRefusal, CashThatIsNoNumberIsRefused) {
  const PaymentOutcome p = outstandingOf("10.00", "1O0", "0", "0");
  EXPECT_EQ(p.status, PaymentOutcome::Status::Refused);
  ASSERT_TRUE(p.refusal);
  EXPECT_EQ(p.refusal->message, "发现错误!");
  EXPECT_EQ(p.refusal->focus, SlipBox::Cash);
}

// The slip prints show their amounts line only for a slip with an unpaid part.
TEST(SlipPartUnpaid, TotalLargerInSizeThanTheCash) {
  struct Case {
    const char* name;
    const char* total;
    const char* cash;
    bool unpaid;
  };
  // The sizes are compared without their signs: a return of -50.00 with -20 paid out is part
  // unpaid because 50 > 20, although -50 is less than -20. Empty texts count as 0, so an empty
  // slip has nothing unpaid.
  const Case cases[] = {
      {"paid in full", "100.00", "100", false},
      {"part paid", "100.00", "40", true},
      {"overpaid, change given", "100.00", "120", false},
      {"credit, nothing paid", "100.00", "", true},
      {"return paid out in full", "-50.00", "-50", false},
      {"return part paid out", "-50.00", "-20", true},
      {"empty slip", "", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(partUnpaid(c.total, c.cash), c.unpaid) << c.name;
}

}  // namespace
