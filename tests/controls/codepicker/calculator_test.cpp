#include "controls/codepicker/calculator.h"

#include <gtest/gtest.h>

TEST(CodePickerCalculator, KeysWorkLeftToRightAndTheResultFinishesThePendingStep) {
  struct Case {
    QStringList keys;
    double result;
  };
  for (const auto& c : {Case{{"1", "2", "+", "3"}, 15}, Case{{"1", ".", "5", "*", "2", "="}, 3},
                        Case{{"9", "-", "4", "*", "2"}, 10}, Case{{".", "5", ".", "5"}, 0.55},
                        Case{{"8", "C", "2"}, 2}}) {
    codepicker::Calculator calc;
    for (const auto& k : c.keys) calc.press(k);
    EXPECT_DOUBLE_EQ(calc.result(), c.result) << c.keys.join(' ').toStdString();
  }
}
