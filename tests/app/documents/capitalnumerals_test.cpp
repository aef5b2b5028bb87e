/*
 * Checks the writing of an amount, given as text, in Chinese capital numerals. Each test hands a
 * table of totals and expected words to one shared loop, and the last one covers totals too large
 * to be written. Zeros inside the number keep their digit and place unit, while a whole part of
 * zero is left out.
 */
#include "app/documents/capitalnumerals.h"

#include <gtest/gtest.h>

using documents::CapitalAmount;

namespace {

struct Case {
  const char* total;
  const char* capital;
};

// The total is printed on a failure, since the words alone would not show which case broke.
void expectAll(std::initializer_list<Case> cases) {
  for (const Case& c : cases)
    EXPECT_EQ(CapitalAmount(QString::fromUtf8(c.total)).toStdString(), c.capital) << c.total;
}

}  // namespace

// 305.07 shows the kept zero: 3 hundreds, 0 tens, 5 yuan, 0 jiao, 7 fen.
TEST(CapitalAmount, UpToSevenIntegerDigits) {
  expectAll({
      {"0.00", "零角零分"},
      {"0.05", "零角伍分"},
      {"0.50", "伍角零分"},
      {"1.00", "壹元零角零分"},
      {"10.00", "壹拾零元零角零分"},
      {"12.30", "壹拾贰元叁角零分"},
      {"100.05", "壹佰零拾零元零角伍分"},
      {"305.07", "叁佰零拾伍元零角柒分"},
      {"-12.30", "负壹拾贰元叁角零分"},
      {"1000005", "壹佰零拾零万零仟零佰零拾伍元零角零分"},
      {"9999999.99", "玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
      {"20304.6", "贰万零仟叁佰零拾肆元陆角零分"},
  });
}

TEST(CapitalAmount, ReadsTheLeadingNumberRoundedToCents) {
  expectAll({
      {"", "零角零分"},
      {"abc", "零角零分"},
      {"合计12", "零角零分"},           // text first: no number
      {" 12.3元", "壹拾贰元叁角零分"},  // the number the text starts with
      {"2.675", "贰元陆角捌分"},        // halves away from zero, as the decimal reads
      {"0.005", "零角壹分"},
      {"-2.675", "负贰元陆角捌分"},
      {"0.994", "玖角玖分"},
      {"0.995", "壹元零角零分"},
      {"1.005", "壹元零角壹分"},
      {"9.995", "壹拾零元零角零分"},
      {"-0.00", "零角零分"},
      {"-0.001", "负零角零分"},  // the sign follows the total, even when it rounds to nothing
  });
}

// The units repeat every four digits, so 123456789.12 is read as 1, 2345 and 6789.
TEST(CapitalAmount, LongerAmountsCarryOnWithTheSamePlaceUnits) {
  expectAll({
      {"12345678.00", "壹仟贰佰叁拾肆万伍仟陆佰柒拾捌元零角零分"},
      {"10000000", "壹仟零佰零拾零万零仟零佰零拾零元零角零分"},
      {"123456789.12", "壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元壹角贰分"},
      {"-100000000.5", "负壹亿零仟零佰零拾零万零仟零佰零拾零元伍角零分"},
      {"99999999.995", "壹亿零仟零佰零拾零万零仟零佰零拾零元零角零分"},
      {"5000000000.00", "伍拾零亿零仟零佰零拾零万零仟零佰零拾零元零角零分"},
      {"1000000000000", "壹万零仟零佰零拾零亿零仟零佰零拾零万零仟零佰零拾零元零角零分"},
      {"9876543210987.65", "玖万捌仟柒佰陆拾伍亿肆仟叁佰贰拾壹万零仟玖佰捌拾柒元陆角伍分"},
  });
}

// Thirteen integer digits are still written above; 1e13 has fourteen and gives an empty string, as
// do exponents too large for a double.
TEST(CapitalAmount, BeyondWhatAnAmountHoldsGivesNoText) {
  for (const char* total : {"1e13", "-10000000000000", "9876543210987654", "1e400", "-1e400"})
    EXPECT_TRUE(CapitalAmount(QString::fromUtf8(total)).isEmpty()) << total;
}
