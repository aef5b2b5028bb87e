// The counter's line edits under the option flags, the package switch, the entry of a product
// sold by package, and the totals over every line.
#include "app/counter/counterline.h"

#include <gtest/gtest.h>

#include "app/counter/counterproducts.h"
#include "app/counter/counterslip.h"
#include "tests/support/casenames.h"

namespace {

using namespace counter;

// A line as product entry leaves it: quantity 1 at 12.5, discount 100.
CounterLine freshLine(const QString& price = "12.5") {
  // No package unit or package price is set, so the line is sold by the single unit. The price
  // passes through a double and comes back as "12.5", not "12.50".
  CounterProduct p;
  p.code = "A01";
  p.name = "可乐";
  p.unit = "瓶";
  p.price = price.toDouble();
  p.purchasePrice = 6;
  return lineFromProduct(p, "01", "总仓");
}

enum class Box { Quantity, Price, Discount, Invoiced, List };

// One row of the table: a setup, one edit and the line expected after it. Results are compared as
// text, so "12.5" and "12.50" differ: a price typed as 20 stays "20", while one worked out from a
// discount or a list price has two decimals.
struct EditCase {
  const char* name;
  LineOptions options;
  const char* quantity;   // set first (as typed in the quantity box)
  const char* listPrice;  // set first through the list-price box, "" = leave
  Box box;
  const char* text;
  // expected afterwards
  const char* price;
  const char* amount;
  const char* list;
  const char* invoiced;
  const char* invoicedAmount;
  const char* priceBox;  // "" = the edit leaves the price box alone
};

// GoogleTest finds this by argument lookup and prints the case's name in a failure instead of the
// bytes of the struct.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class CounterLineEdits : public ::testing::TestWithParam<EditCase> {};

// Quantity and list price are set first because the edit under test calculates from them. The slip
// is new for each case, so the rows do not depend on their order.
TEST_P(CounterLineEdits, WritesTheLineAndWhatFollows) {
  const EditCase& c = GetParam();
  CounterSlip slip(c.options);
  slip.startNew("XSD0000001", QDate(2024, 3, 15), "王", "01", "总仓");
  ASSERT_EQ(slip.appendLine(freshLine()), 1);
  ASSERT_TRUE(slip.setQuantity(1, c.quantity).applied());
  // Looks at the first character: an empty string leaves the list price that product entry gave,
  // "12.5".
  if (*c.listPrice) {
    ASSERT_TRUE(slip.setListPrice(1, c.listPrice).applied());
  }

  EditResult r;
  switch (c.box) {
    case Box::Quantity:
      r = slip.setQuantity(1, c.text);
      break;
    case Box::Price:
      r = slip.setPrice(1, c.text);
      break;
    case Box::Discount:
      r = slip.setDiscount(1, c.text);
      break;
    case Box::Invoiced:
      r = slip.setInvoicedPrice(1, c.text);
      break;
    case Box::List:
      r = slip.setListPrice(1, c.text);
      break;
  }
  ASSERT_TRUE(r.applied()) << c.name;
  const CounterLine& l = *slip.line(1);
  EXPECT_EQ(l.price, c.price) << c.name;
  EXPECT_EQ(l.amount, c.amount) << c.name;
  EXPECT_EQ(l.listPrice, c.list) << c.name;
  EXPECT_EQ(l.invoicedPrice, c.invoiced) << c.name;
  EXPECT_EQ(l.invoicedAmount, c.invoicedAmount) << c.name;
  // An unset priceBox reads as "" here, so one column covers both the edits that rewrite the price
  // box and those that leave it.
  EXPECT_EQ(r.priceBox.value_or(""), c.priceBox) << c.name;
  // With one line on the slip the header totals must equal that line's amounts, which shows that
  // the edit also redid the totals.
  EXPECT_EQ(slip.header.total, l.amount) << c.name;
  EXPECT_EQ(slip.header.invoicedTotal, l.invoicedAmount) << c.name;
}

// The first flag (optkdj) keeps the invoiced price apart from the price. The second (optzk) makes
// a price edit leave the list price, from which a discount is taken.
const LineOptions kNone{false, false};
const LineOptions kInvoiced{true, false};
const LineOptions kDiscounts{false, true};

// A discount is taken from the list price, and price and amount are cut to whole units separately:
// 10.50 x 0.95 = 9.975 gives 9.00, while 10.50 x 3 x 0.95 = 29.925 gives 29.00, not 3 x 9.00. When
// the cut price would be 0 the cents stay, in the amount too: 1.00 x 0.90 gives 0.90, and 2.70 for
// three. 2.10 x 0.50 = 1.05 leaves 1.00 after the cut, so it is cut.
INSTANTIATE_TEST_SUITE_P(
    Table, CounterLineEdits,
    ::testing::Values(
        EditCase{"quantity 3 at 12.50", kNone, "1", "", Box::Quantity, "3", "12.5", "37.50", "12.5",
                 "12.5", "37.50", ""},
        EditCase{"negative quantity (a return)", kNone, "1", "", Box::Quantity, "-2", "12.5",
                 "-25.00", "12.5", "12.5", "-25.00", ""},
        EditCase{"price without options: list and invoiced follow", kNone, "2", "", Box::Price,
                 "20", "20", "40.00", "20", "20", "40.00", ""},
        EditCase{"price with optkdj: invoiced stays", kInvoiced, "2", "", Box::Price, "20", "20",
                 "40.00", "20", "12.5", "25.00", ""},
        EditCase{"price with optzk: list stays", kDiscounts, "2", "", Box::Price, "20", "20",
                 "40.00", "12.5", "20", "40.00", ""},
        EditCase{"blank price reads 0", kNone, "2", "", Box::Price, "  ", "0", "0.00", "0", "0",
                 "0.00", ""},
        EditCase{"discount 95 on 10.50 x 3 cuts to whole units", kDiscounts, "3", "10.50",
                 Box::Discount, "95", "9.00", "29.00", "10.50", "9.00", "29.00", "9.00"},
        EditCase{"discount 95 on 12.00 x 2 cuts to whole units", kDiscounts, "2", "12.00",
                 Box::Discount, "95", "11.00", "22.00", "12.00", "11.00", "22.00", "11.00"},
        // Cut to whole units, a cheap line would leave for nothing.
        EditCase{"discount 90 on 1.00 keeps the cents", kDiscounts, "1", "1.00", Box::Discount,
                 "90", "0.90", "0.90", "1.00", "0.90", "0.90", "0.90"},
        EditCase{"discount 90 on 1.00 x 3 keeps the cents", kDiscounts, "3", "1.00", Box::Discount,
                 "90", "0.90", "2.70", "1.00", "0.90", "2.70", "0.90"},
        EditCase{"discount 50 on 2.10 still cuts to one unit", kDiscounts, "1", "2.10",
                 Box::Discount, "50", "1.00", "1.00", "2.10", "1.00", "1.00", "1.00"},
        EditCase{"list price 12 without a discount", kDiscounts, "2", "", Box::List, "12", "12.00",
                 "24.00", "12.00", "12.00", "24.00", "12.00"},
        EditCase{"invoiced price", kInvoiced, "3", "", Box::Invoiced, "8", "12.5", "37.50", "12.5",
                 "8.00", "24.00", ""}),
    kv::test::CaseName());

// The edits that reprice a line without the price box: the package switch, the discount and
// the list price. Without optkdj the line is invoiced as sold, so the page slip, the receipt and
// the stored d2/d3 show the sale; with optkdj the invoiced price stays as entered.
TEST(CounterLineEdit, InvoicedPriceFollowsEveryRepricingUnlessKeptApart) {
  // Entry takes the package price, so with quantity 2 the edits start from a price of 40 and an
  // amount of 80.00, invoiced the same.
  CounterProduct cans;  // 40.00 a case of 12, 3.50 a can
  cans.code = "P1";
  cans.name = "可乐罐装";
  cans.unit = "罐";
  cans.packageUnit = "箱";
  cans.price = 3.5;
  cans.packagePrice = 40;
  cans.unitsPerPackage = 12;
  cans.flag = 1;
  enum class Edit { ToUnits, Discount, ListPrice };
  // A can at 3.5 gives 2 x 3.5 = 7.00; discount 95 gives 40 x 0.95 = 38.00 and 76.00, already
  // whole units; list price 50 at discount 100 gives 50.00 and 100.00.
  const struct {
    const char* what;
    Edit edit;
    const char* text;
    const char* price;
    const char* amount;
  } edits[] = {
      {"case switched to a can", Edit::ToUnits, "", "3.5", "7.00"},
      {"discount 95", Edit::Discount, "95", "38.00", "76.00"},
      {"list price 50", Edit::ListPrice, "50", "50.00", "100.00"},
  };
  for (const bool keptApart : {false, true}) {
    for (const auto& e : edits) {
      SCOPED_TRACE(testing::Message() << e.what << (keptApart ? ", optkdj 1" : ", optkdj 0"));
      // A new slip for each edit, so none starts from the price another one left. The second flag
      // is on in both rounds; only optkdj differs.
      CounterSlip slip(LineOptions{keptApart, true});
      ASSERT_EQ(slip.appendLine(lineFromProduct(cans, "01", "总仓")), 1);
      ASSERT_TRUE(slip.setQuantity(1, "2").applied());
      EditResult r;
      switch (e.edit) {
        case Edit::ToUnits:
          r = slip.setPackage(1, cans.packagePrices(), false);
          break;
        case Edit::Discount:
          r = slip.setDiscount(1, e.text);
          break;
        case Edit::ListPrice:
          r = slip.setListPrice(1, e.text);
          break;
      }
      ASSERT_TRUE(r.applied());
      const CounterLine& l = *slip.line(1);
      EXPECT_EQ(l.price, e.price);
      EXPECT_EQ(l.amount, e.amount);
      // Kept apart, the invoiced side stays at the case price from entry, 2 x 40 = 80.00, even
      // when the line now sells cans.
      EXPECT_EQ(l.invoicedPrice, keptApart ? QString("40") : l.price);
      EXPECT_EQ(l.invoicedAmount, keptApart ? QString("80.00") : l.amount);
      EXPECT_EQ(slip.header.invoicedTotal, l.invoicedAmount);
      // A later quantity keeps them together.
      ASSERT_TRUE(slip.setQuantity(1, "3").applied());
      // With optkdj on the two amounts differ, 3 x 40 against 3 x 3.5 for the cans, so equality
      // holds for the other round only.
      if (!keptApart) {
        EXPECT_EQ(slip.line(1)->invoicedAmount, slip.line(1)->amount);
      }
    }
  }
}

// The list-price edit keeps the cents where the discount edit cuts them: 12.00 x 0.95 = 11.40 and
// 2 x 11.40 = 22.80, against 11.00 and 22.00 in the table for the same figures.
TEST(CounterLineEdit, ListPriceUnderADiscountRoundsToCents) {
  CounterLine l = freshLine();
  // Written straight into the line, past the slip's setters, so the amount is still that of entry
  // until editListPrice works it out from quantity and discount.
  l.quantity = "2";
  l.discount = "95";
  EditResult r = editListPrice(l, "12.00");
  ASSERT_TRUE(r.applied());
  EXPECT_EQ(l.price, "11.40");
  EXPECT_EQ(l.amount, "22.80");
  EXPECT_EQ(*r.priceBox, "11.40");
}

TEST(CounterLineEdit, TextThatIsNoNumberIsRefusedAndChangesNothing) {
  CounterSlip slip(kDiscounts);
  slip.appendLine(freshLine());
  // A copy, so that the comparisons below do not read the same line twice.
  const CounterLine before = *slip.line(1);
  // The five setters share one signature, so a list of member pointers runs the same check on
  // each. The whole text must be a number: the leading 12 of "12a" is not taken.
  for (auto edit : {&CounterSlip::setQuantity, &CounterSlip::setPrice, &CounterSlip::setDiscount,
                    &CounterSlip::setInvoicedPrice, &CounterSlip::setListPrice}) {
    EditResult r = (slip.*edit)(1, "12a");
    EXPECT_EQ(r.status, EditResult::Status::Refused);
    EXPECT_EQ(r.message, "发现错误!");
    EXPECT_EQ(r.title, "系统提示");
  }
  // An empty quantity is refused, although a blank price reads as 0 in the table above.
  EXPECT_EQ(slip.setQuantity(1, "").status, EditResult::Status::Refused);
  EXPECT_EQ(slip.line(1)->amount, before.amount);
  EXPECT_EQ(slip.line(1)->quantity, before.quantity);
  EXPECT_EQ(slip.line(1)->price, before.price);
}

// Ignored means there was nothing to edit; Refused is for bad text and carries a message. Rows
// count from 1, so 0 is the caption and 2 lies past the only line.
TEST(CounterLineEdit, EditsOnTheCaptionRowEmptyRowsOrASavedSlipAreIgnored) {
  CounterSlip slip;
  slip.appendLine(freshLine());
  EXPECT_EQ(slip.setQuantity(0, "3").status, EditResult::Status::Ignored);
  EXPECT_EQ(slip.setPrice(2, "3").status, EditResult::Status::Ignored);

  // From here on the row exists and the text is a number, so the saved state alone can be the
  // reason for Ignored.
  slip.markSaved("XSD0000009");
  for (auto edit : {&CounterSlip::setQuantity, &CounterSlip::setPrice, &CounterSlip::setDiscount,
                    &CounterSlip::setInvoicedPrice, &CounterSlip::setListPrice})
    EXPECT_EQ((slip.*edit)(1, "3").status, EditResult::Status::Ignored);
  EXPECT_EQ(slip.setPackage(1, {"瓶", "箱", 12, 120}, true).status, EditResult::Status::Ignored);
  EXPECT_EQ(slip.setWarehouse(1, "02", "分仓").status, EditResult::Status::Ignored);
  // appendLine returns the new row, counted from 1, so 0 means that no line was added.
  EXPECT_EQ(slip.appendLine(freshLine()), 0);
  EXPECT_EQ(slip.line(1)->quantity, "1");
  EXPECT_EQ(slip.settleCash().status, PaymentOutcome::Status::Ignored);
}

// One case goes in as quantity 1 at 120, not as 10 bottles at 12. The cost is kept per bottle all
// the same: 80 a case / 10 = 8.
TEST(CounterLineEdit, ProductSoldByPackageEntersAtThePackagePrice) {
  CounterProduct p;
  p.code = "P10";
  p.name = "啤酒";
  p.unit = "瓶";
  p.packageUnit = "箱";
  p.price = 12;
  p.packagePrice = 120;
  p.unitsPerPackage = 10;
  p.flag = 1;
  p.purchasePrice = 80;
  const CounterLine l = lineFromProduct(p, "01", "总仓");
  EXPECT_EQ(l.price, "120");
  EXPECT_EQ(l.unit, "箱");
  EXPECT_EQ(l.quantity, "1");
  EXPECT_EQ(l.amount, "120.00");
  EXPECT_EQ(l.byPackage, "1");
  EXPECT_EQ(l.unitsPerPackage, "10");
  EXPECT_EQ(l.cost, "8");
  EXPECT_EQ(l.discount, "100");
  EXPECT_EQ(l.invoicedPrice, "120");
  EXPECT_EQ(l.listPrice, "120");
  EXPECT_EQ(l.invoicedAmount, "120.00");
  const LineBoxes b = boxesOf(l);
  EXPECT_TRUE(b.packageChecked);
  EXPECT_TRUE(b.packageVisible);
  EXPECT_EQ(b.listPrice, "120");  // the list-price box shows the line's price, per package
  EXPECT_EQ(gridRow(l).mid(0, 5), QStringList({"啤酒", "120.00", "箱", "1", "120.00"}));
}

// The switch changes unit and price but not the quantity: 2 bottles become 2 cases, 2 x 120 =
// 240.00, and going back gives 2 bottles again, 2 x 12 = 24.00.
TEST(CounterLineEdit, PackageSwitchRepricesTheLineBothWays) {
  CounterSlip slip;
  slip.appendLine(freshLine("12"));
  ASSERT_TRUE(slip.setQuantity(1, "2").applied());
  const PackagePrices prices{"瓶", "箱", 12, 120};

  EditResult r = slip.setPackage(1, prices, true);
  ASSERT_TRUE(r.applied());
  EXPECT_EQ(*r.priceBox, "120");
  EXPECT_EQ(slip.line(1)->listPrice, "120");  // the discount is taken from the unit sold
  // The box gets two decimals while the line holds the plain "120".
  EXPECT_EQ(*r.listPriceBox, "120.00");
  EXPECT_EQ(slip.line(1)->unit, "箱");
  EXPECT_EQ(slip.line(1)->amount, "240.00");
  EXPECT_EQ(slip.line(1)->quantity, "2");
  EXPECT_EQ(slip.header.total, "240.00");

  r = slip.setPackage(1, prices, false);
  ASSERT_TRUE(r.applied());
  // The list price must come back as well, or a later discount on the bottle would be taken from
  // 120.
  EXPECT_EQ(slip.line(1)->listPrice, "12");
  EXPECT_EQ(*r.listPriceBox, "12.00");
  EXPECT_EQ(slip.line(1)->byPackage, "0");
  EXPECT_EQ(slip.line(1)->unit, "瓶");
  EXPECT_EQ(slip.line(1)->amount, "24.00");
  EXPECT_EQ(slip.header.total, "24.00");
}

// What a loaded slip may be saved for: an edit that writes the values the line holds is no
// change, whatever box it came from.
TEST(CounterLineEdit, AnEditTellsWhetherTheLineChanged) {
  CounterSlip slip(kDiscounts);
  slip.appendLine(freshLine());
  ASSERT_TRUE(slip.setQuantity(1, "2").applied());
  // Entry left "12.5"; setting it once through the box brings price and list price to the
  // two-decimal form the cases start from.
  ASSERT_TRUE(slip.setListPrice(1, "12.50").applied());
  // The cases run in order on one slip, each from what the last one left, so they cannot be
  // reordered. Discount 90 on list price 12.50 gives 11.25, cut to 11.00. Entering the same list
  // price keeps the cents, so the price moves from 11.00 to 11.25 and counts as a change; entering
  // it again gives 11.25 once more and does not.
  const struct {
    const char* what;
    EditResult (CounterSlip::*edit)(int, const QString&);
    const char* text;
    bool changed;
  } cases[] = {
      {"the same quantity", &CounterSlip::setQuantity, "2", false},
      {"another quantity", &CounterSlip::setQuantity, "3", true},
      {"the same price written otherwise", &CounterSlip::setPrice, "12.5", false},
      {"another price", &CounterSlip::setPrice, "11", true},
      {"a discount", &CounterSlip::setDiscount, "90", true},
      {"the same discount again", &CounterSlip::setDiscount, "90", false},
      {"the same list price", &CounterSlip::setListPrice, "12.50", true},  // reprices at 90
      {"the same list price again", &CounterSlip::setListPrice, "12.5", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const EditResult r = (slip.*c.edit)(1, c.text);
    ASSERT_TRUE(r.applied());
    EXPECT_EQ(r.changed, c.changed);
  }
}

// The sale is 60 x 1.1 = 66.00. With optkdj on, the invoiced price of the last line moves only the
// other total: 59 x 1.1 + 2 = 66.90. A double cannot hold 1.1 exactly, so the long slip also shows
// that no drift reaches the cents.
TEST(CounterLineEdit, TotalsCountEveryLineOfALongSlip) {
  CounterSlip slip({true, false});
  for (int i = 0; i < 60; ++i) ASSERT_EQ(slip.appendLine(freshLine("1.1")), i + 1);
  ASSERT_TRUE(slip.setInvoicedPrice(60, "2").applied());
  EXPECT_EQ(slip.lineCount(), 60);
  EXPECT_EQ(slip.header.total, "66.00");
  EXPECT_EQ(slip.header.invoicedTotal, "66.90");
  EXPECT_EQ(slip.totalCents(), 6600);
}

TEST(CounterLineEdit, WarehousePickerChangesTheBoxAndTheCurrentLine) {
  CounterSlip slip;
  slip.appendLine(freshLine());
  slip.appendLine(freshLine());
  ASSERT_TRUE(slip.setWarehouse(2, "02", "分仓").applied());
  EXPECT_EQ(slip.line(2)->warehouseCode, "02");
  EXPECT_EQ(slip.line(1)->warehouseCode, "01");
  EXPECT_EQ(slip.header.warehouseName, "分仓");
}

TEST(CounterLineEdit, NewSlipClearsEverythingButTheWarehouse) {
  CounterSlip slip;
  slip.header.address = "北京路1号";
  slip.header.telephone = "123";
  slip.header.warehouseCode = "02";
  slip.appendLine(freshLine());
  slip.markSaved("XSD0000001");
  // Empty warehouse arguments leave the header's warehouse as it is. The lines go, the customer
  // returns to the walk-in 99999, and the saved state is lifted.
  slip.startNew("XSD0000002", QDate(2024, 3, 15), "王", "", "");
  EXPECT_TRUE(slip.isNewSlip);
  EXPECT_EQ(slip.lineCount(), 0);
  EXPECT_EQ(slip.header.address, "");
  EXPECT_EQ(slip.header.telephone, "");
  EXPECT_EQ(slip.header.customerCode, "99999");
  EXPECT_EQ(slip.header.customerName, "客户");
  EXPECT_EQ(slip.header.warehouseCode, "02");
  EXPECT_EQ(slip.header.number, "XSD0000002");
}

}  // namespace
