/*
 * Tests the product chooser, a dialog listing candidate names and units. A pick leaves the name in
 * ls().selbm and, if the caller passed a target grid and row, writes name and unit into the first
 * two cells of that row. The tests act in the open dialog through whileModal, then check both
 * places.
 */
#include "app/masterdata/frmsel1.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "tests/app/masterdata/pickertest.h"

namespace {

using kv::forms::FlexGrid;
using kv::test::grid;
using kv::test::texts;
using masterdata::ProductCandidate;

class ProductChooserTest : public kv::test::PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    // A quotation-like lines grid: name, unit, quantity, price, amount, remark.
    quote.setCols(6);
    quote.setRows(4);
    // Only row 2 is filled, each cell with its own text, so it shows exactly which cells a pick
    // has overwritten.
    for (int c = 0; c < 6; ++c) quote.setTextMatrix(2, c, QString("q%1").arg(c));
    quote.setRow(2);
  }
  // Two candidates differ only in their unit, and one has a trailing blank and no unit, so merging
  // equal names or trimming them would show up.
  const std::vector<ProductCandidate> candidates = {
      {"铅笔 HB", "支"}, {"铅笔 2B ", ""}, {"铅笔 HB", "盒"}};
  FlexGrid quote;
};

TEST_F(ProductChooserTest, ListsTheCandidatesAfterTheCaptionRowWithAnEmptyRowLast) {
  Frmsel1 chooser;
  EXPECT_EQ(chooser.windowTitle(), "商品选择");
  EXPECT_EQ(chooser.findChild<QLabel*>("label1")->text(), "商品选择");
  // The empty last row is there before any candidate is added; each candidate is placed in front
  // of it.
  EXPECT_EQ(texts(chooser.list()), QStringList({"商品名称|单位", "|"}));
  EXPECT_EQ(chooser.list().colWidth(0), 4200);
  EXPECT_EQ(chooser.list().colWidth(1), 800);
  for (const auto& c : candidates) chooser.addCandidate(c);
  EXPECT_EQ(texts(chooser.list()),
            QStringList({"商品名称|单位", "铅笔 HB|支", "铅笔 2B |", "铅笔 HB|盒", "|"}));
}

TEST_F(ProductChooserTest, PickReturnsTheNameUntrimmedAndWritesNoWindowWithoutATarget) {
  for (bool doubleClick : {false, true}) {
    SCOPED_TRACE(doubleClick);
    // Cleared in each round so that the second way of picking cannot pass on the result of the
    // first.
    ls().selbm = "";
    whileModal([&] { ShowProductChooser(candidates); },
               [&](QDialog& d) {
                 auto* g = grid(d);
                 g->setRow(2);
                 if (doubleClick) {
                   QTest::mouseDClick(g->viewport(), Qt::LeftButton, {},
                                      g->cellRect(2, 0).center() - g->viewport()->pos());
                 } else {
                   QTest::keyClick(g, Qt::Key_Return);
                 }
               });
    EXPECT_EQ(ls().selbm, "铅笔 2B ");
    EXPECT_EQ(texts(quote)[2], "q0|q1|q2|q3|q4|q5");
  }
}

TEST_F(ProductChooserTest, EnterAtOnceTakesTheFirstAndFillsOnlyNameAndUnitOfTheTargetLine) {
  ls().selbm = "typed";
  whileModal([&] { ShowProductChooser(candidates, &quote, quote.row()); },
             [](QDialog& d) { QTest::keyClick(grid(d), Qt::Key_Return); });
  EXPECT_EQ(ls().selbm, "铅笔 HB");
  EXPECT_EQ(texts(quote), QStringList({"|||||", "|||||", "铅笔 HB|支|q2|q3|q4|q5", "|||||"}));
  EXPECT_EQ(quote.row(), 2);
}

TEST_F(ProductChooserTest, TheEmptyLastRowEmptiesTheTargetsNameAndUnit) {
  ls().selbm = "typed";
  whileModal([&] { ShowProductChooser(candidates, &quote, 2); },
             [](QDialog& d) {
               // The candidates are rows 1 to 3, so row 4 is the empty one. Choosing it is a real
               // pick that overwrites name and unit with empty text.
               grid(d)->setRow(4);
               QTest::keyClick(grid(d), Qt::Key_Return);
             });
  EXPECT_EQ(ls().selbm, "");
  EXPECT_EQ(texts(quote)[2], "||q2|q3|q4|q5");
}

TEST_F(ProductChooserTest, ClosingWithoutAPickWritesNothing) {
  ls().selbm = "typed";
  // Closing is different from picking the empty row: the earlier result and the target line both
  // stay.
  whileModal([&] { ShowProductChooser(candidates, &quote, 2); }, [](QDialog& d) { d.close(); });
  EXPECT_EQ(ls().selbm, "typed");
  EXPECT_EQ(texts(quote)[2], "q0|q1|q2|q3|q4|q5");
}

}  // namespace
