#include "controls/codepicker/calculator.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

namespace {

QString display(codepicker::Calculator& calc) {
  return calc.findChild<QLineEdit*>("txtDisplay")->text();
}

}  // namespace

TEST(CodePickerCalculator, KeysWorkLeftToRightAndTheResultFinishesThePendingStep) {
  struct Case {
    QStringList keys;
    double result;
  };
  for (const auto& c : {Case{{"1", "2", "+", "3"}, 15}, Case{{"1", ".", "5", "*", "2", "="}, 3},
                        Case{{"9", "-", "4", "*", "2"}, 10}, Case{{".", "5", ".", "5"}, 0.55},
                        Case{{"8", "C", "2"}, 2}, Case{{"1", "2", "3", "Back", "+", "1"}, 13},
                        Case{{"7", "Back", "Back", "4"}, 4}}) {
    codepicker::Calculator calc;
    for (const auto& k : c.keys) calc.press(k);
    ASSERT_TRUE(calc.result().has_value()) << c.keys.join(' ').toStdString();
    EXPECT_DOUBLE_EQ(*calc.result(), c.result) << c.keys.join(' ').toStdString();
  }
}

// Typed digits, operators and Backspace work as the buttons do, and Enter hands the result
// over.
TEST(CodePickerCalculator, TypedKeysAndEnterGiveTheResult) {
  codepicker::Calculator calc;
  calc.show();
  QTest::keyClicks(&calc, "12*3");
  QTest::keyClick(&calc, Qt::Key_Backspace);
  QTest::keyClicks(&calc, "4-6/2");
  EXPECT_EQ(display(calc), "2");
  QTest::keyClick(&calc, Qt::Key_Return);
  EXPECT_EQ(calc.result(), std::optional<double>(21));
  EXPECT_EQ(calc.QDialog::result(), QDialog::Accepted);
}

// A division by zero says so, hands nothing over and keeps the calculator open; a new number
// goes on from there.
TEST(CodePickerCalculator, ADivisionByZeroSaysSo) {
  codepicker::Calculator calc;
  calc.show();
  QTest::keyClicks(&calc, "5/0");
  QTest::keyClick(&calc, Qt::Key_Enter);
  EXPECT_EQ(display(calc), "除数不能为零");
  EXPECT_EQ(calc.result(), std::nullopt);
  EXPECT_TRUE(calc.isVisible());
  QTest::keyClicks(&calc, "+");  // no operation goes on from the message
  EXPECT_EQ(display(calc), "除数不能为零");
  QTest::keyClicks(&calc, "8/4=");
  EXPECT_EQ(display(calc), "2");
  QTest::keyClick(&calc, Qt::Key_Enter);
  EXPECT_FALSE(calc.isVisible());
  EXPECT_EQ(calc.result(), std::optional<double>(2));
}

// What a person may type that is no number the box can hold: a result too large for a
// number fails like a division by zero and hands nothing over; a zero comes back without a
// sign; letters are ignored and a decimal comma is a point.
TEST(CodePickerCalculator, TypedOddNumbersGiveANumberOrNothing) {
  struct Case {
    QString typed;
    std::optional<double> result;
    QString shown;
  };
  const QString huge = QStringLiteral("1") + QString(400, '0');
  const QString big = QStringLiteral("1") + QString(200, '0');
  for (const auto& c : {Case{"1e400", 1400, "1400"}, Case{"0-5*0=", 0, "0"}, Case{"abc7", 7, "7"},
                        Case{"12,5", 12.5, "12.5"}, Case{huge + "=", std::nullopt, "溢出"},
                        Case{big + "*" + big + "=", std::nullopt, "溢出"}}) {
    codepicker::Calculator calc;
    calc.show();
    QTest::keyClicks(&calc, c.typed);
    EXPECT_EQ(display(calc).toStdString(), c.shown.toStdString()) << c.typed.left(20).toStdString();
    EXPECT_EQ(calc.result(), c.result) << c.typed.left(20).toStdString();
  }
}
