/*
 * Pins down the Basic-style number and text functions: reading numbers, trimming ASCII blanks,
 * rounding to cents and showing two decimals. Most tests walk a table of inputs and expected
 * results; one compares the rounding with integer arithmetic over a wide range. Val takes what it
 * can from the start of a text, while IsNumeric judges the text as a whole, so their tables differ
 * on purpose.
 */
#include "platform/text/vb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kv::text;

TEST(Val, ReadsTheLeadingNumberAsBasicDoes) {
  // Blanks are skipped even inside a number, so " 1 2.5" reads 12.5. An exponent without digits is
  // dropped: "1e" reads 1. &HFFFF is taken as a signed 16-bit value, -1, while &H10000 is too
  // large for that and reads 65536.
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},        {"12abc", 12},      {" 1 2.5", 12.5}, {"&H1F", 31},  {"-.5", -0.5},
      {"\t\n 3", 3},  {"+7", 7},          {"- 5", -5},      {"1e3", 1000}, {"1.5E-2", 0.015},
      {"2D2", 200},   {"1 e 2", 100},     {"1e", 1},        {"4e+x", 4},   {"1.2.3", 1.2},
      {"1,000", 1},   {"12%", 12},        {"abc", 0},       {".", 0},      {"3.", 3},
      {"&HFFFF", -1}, {"&H10000", 65536}, {"&o17", 15},     {"&H", 0},     {"&Z1", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Val(QString::fromUtf8(c.text)), c.value) << c.text;
  EXPECT_EQ(Val(QStringLiteral("１２")), 0);  // full-width digits are not read
  // Zero and negative zero compare equal, so only the sign bit can show that the minus is gone.
  EXPECT_FALSE(std::signbit(Val(QStringLiteral("-0"))));
}

TEST(Trim, RemovesOnlyAsciiBlanks) {
  const struct {
    QString in, both, left, right;
  } cases[] = {
      {"  a b  ", "a b", "a b  ", "  a b"},
      {"   ", "", "", ""},
      {"", "", "", ""},
      {"\ta\n", "\ta\n", "\ta\n", "\ta\n"},
      {QStringLiteral("\u3000商\u3000"), QStringLiteral("\u3000商\u3000"),
       QStringLiteral("\u3000商\u3000"), QStringLiteral("\u3000商\u3000")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Trim(c.in), c.both);
    EXPECT_EQ(LTrim(c.in), c.left);
    EXPECT_EQ(RTrim(c.in), c.right);
  }
}

TEST(RoundCents, RoundsHalvesAwayFromZeroAsDecimals) {
  // The double nearest 2.675 lies slightly below it, yet it must round up to 2.68 as the decimal
  // would. 2.674999 must still give 2.67, so any allowance for that error has to stay tiny.
  const struct {
    double in, out;
  } cases[] = {
      {2.675, 2.68},
      {-2.675, -2.68},
      {1.005, 1.01},
      {0.285, 0.29},
      {0.125, 0.13},
      {-0.005, -0.01},
      {2.6749, 2.67},
      {2.674999, 2.67},
      {1.115 * 3, 3.35},
      {0.1 + 0.2, 0.3},
      {10.0 / 3, 3.33},
      {-10.0 / 3, -3.33},
      {123456789.125, 123456789.13},
      {1e14, 1e14},
      {0, 0},
      // Large amounts gain no cent from the rounding.
      {5e9, 5e9},
      {1e12, 1e12},
      {-5e9, -5e9},
      {5000000000.005, 5000000000.01},
  };
  for (const auto& c : cases) EXPECT_EQ(RoundCents(c.in), c.out) << c.in;
  // An amount that rounds to zero loses its minus, which would otherwise show up in printed text.
  EXPECT_FALSE(std::signbit(RoundCents(-0.004)));
  EXPECT_EQ(ToCents(5e9), 500000000000);
  EXPECT_EQ(Format2(5e9), "5000000000.00");
  // Here a NaN stays a NaN; ToCents, which returns an integer, gives 0 for it.
  EXPECT_TRUE(std::isnan(RoundCents(std::nan(""))));
}

// Every amount with three decimals and every price with three decimals times a quantity
// round as the exact decimal would.
TEST(RoundCents, AgreesWithIntegerArithmetic) {
  const auto halfAway = [](qint64 thousandths) {
    const qint64 a = thousandths < 0 ? -thousandths : thousandths;
    // Rounds the size and puts the sign back, as integer division cuts toward zero: 2675 gives
    // 2680 / 10 = 268, 2674 gives 267, and -2675 gives -268.
    const qint64 cents = (a + 5) / 10;
    return thousandths < 0 ? -cents : cents;
  };
  for (qint64 k = -200000; k <= 200000; ++k) {
    ASSERT_EQ(ToCents(static_cast<double>(k) / 1000.0), halfAway(k)) << k;
    ASSERT_EQ(RoundCents(static_cast<double>(k) / 1000.0), static_cast<double>(halfAway(k)) / 100.0)
        << k;
  }
  // The product of the integers is exact, while the double carries the errors of a division and a
  // multiplication. Price 15 times 3 is 45 thousandths and must give 5 cents. Steps of 7 bring
  // every last digit into the prices.
  for (qint64 price = 1; price <= 3000; price += 7)
    for (qint64 qty = 1; qty <= 60; ++qty)
      ASSERT_EQ(ToCents(static_cast<double>(price) / 1000.0 * static_cast<double>(qty)),
                halfAway(price * qty))
          << price << " x " << qty;
}

TEST(ToCents, ConvertsAndSaturates) {
  EXPECT_EQ(ToCents(19.99), 1999);
  EXPECT_EQ(ToCents(-2.675), -268);
  EXPECT_EQ(ToCents(std::nan("")), 0);
  // Casting a double beyond the integer's range is undefined in C++, so such values must end at
  // the nearest limit.
  EXPECT_EQ(ToCents(1e300), std::numeric_limits<qint64>::max());
  EXPECT_EQ(ToCents(-std::numeric_limits<double>::infinity()), std::numeric_limits<qint64>::min());
}

TEST(Format2, ShowsTwoDecimalsWithoutNegativeZero) {
  // The sign depends on the rounded value: -0.001 becomes "0.00", but -0.005 rounds away from zero
  // to "-0.01". 99.995 carries through to "100.00".
  const struct {
    double in;
    const char* out;
  } cases[] = {
      {0, "0.00"},        {-0.001, "0.00"},  {-0.0, "0.00"},
      {2.675, "2.68"},    {-2.675, "-2.68"}, {12, "12.00"},
      {0.07, "0.07"},     {-0.005, "-0.01"}, {1234567.5, "1234567.50"},
      {99.995, "100.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format2(c.in), QString::fromLatin1(c.out)) << c.in;
}

TEST(IsNumeric, AcceptsPlainDecimalNumbersOnly) {
  // The whole text has to be a number: "12a" and "1 2" fail although Val reads a value from both.
  // Blanks and tabs around the number are allowed, thousands separators and &H forms are not.
  const struct {
    const char* text;
    bool numeric;
  } cases[] = {
      {"", false},      {" ", false},    {"1e3", true},    {"12a", false}, {" -1.5 ", true},
      {"+.5", true},    {"1.", true},    {".", false},     {"-", false},   {"1e", false},
      {"1E+5", true},   {"2d-1", true},  {"1.2.3", false}, {"1 2", false}, {"\t7\t", true},
      {"1,000", false}, {"&H1F", false}, {"--1", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsNumeric(QString::fromUtf8(c.text)), c.numeric) << c.text;
  EXPECT_FALSE(IsNumeric(QStringLiteral("１２")));
}

// A number too large for an amount held to the cent is no number: IsNumeric refuses it, Val
// reads 0 for it as for text without a number, and ValOutOfRange tells the two apart.
TEST(NumberRange, NumbersBeyondAnAmountAreNoNumbers) {
  // 9999999999999.99 is the largest value accepted here and 1e13 is refused. 1e-400 is too small
  // for a double, but it is in range and simply reads 0.
  const struct {
    const char* text;
    bool inRange;
    double value;  // Val, when in range
  } cases[] = {
      {"1e400", false, 0},
      {"-1e400", false, 0},
      {"1e13", false, 0},
      {"-1e13", false, 0},
      {"10000000000000", false, 0},
      {"1.7976931348623157e308", false, 0},
      {"1e400abc", false, 0},
      {"9999999999999.99", true, 9999999999999.99},
      {"-9999999999999", true, -9999999999999},
      {"1e12", true, 1e12},
      {"1e-400", true, 0},
      {"12", true, 12},
  };
  for (const auto& c : cases) {
    const QString t = QString::fromUtf8(c.text);
    EXPECT_EQ(ValOutOfRange(t), !c.inRange) << c.text;
    EXPECT_EQ(Val(t), c.value) << c.text;
    // Text with trailing letters is not numeric whatever its size, so it would say nothing about
    // the range.
    if (!t.contains(u'a')) {
      EXPECT_EQ(IsNumeric(t), c.inRange) << c.text;
    }
  }
  // Text without a number is not out of range; it simply reads 0.
  for (const char* t : {"", "abc", "&H", "."})
    EXPECT_FALSE(ValOutOfRange(QString::fromUtf8(t))) << t;
}
