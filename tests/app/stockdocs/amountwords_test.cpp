// The total of the stock documents' prints in capital numerals, for the amounts a document's
// totals row gives.
#include <gtest/gtest.h>

#include "app/documents/capitalnumerals.h"

namespace {

TEST(StockDocumentAmountWords, EveryPlaceWrittenOutFromTheFirstDigit) {
  const struct {
    const char* total;
    const char* words;
  } cases[] = {
      {"0", "零角零分"},
      {"0.5", "伍角零分"},
      {"0.05", "零角伍分"},
      {"1", "壹元零角零分"},
      {"10", "壹拾零元零角零分"},
      {"12.5", "壹拾贰元伍角零分"},
      {"12.05", "壹拾贰元零角伍分"},
      {"12.34", "壹拾贰元叁角肆分"},
      {"100", "壹佰零拾零元零角零分"},
      {"101", "壹佰零拾壹元零角零分"},
      {"10050", "壹万零仟零佰伍拾零元零角零分"},
      {"100000", "壹拾零万零仟零佰零拾零元零角零分"},
      {"1200000", "壹佰贰拾零万零仟零佰零拾零元零角零分"},
      {"1234567.89", "壹佰贰拾叁万肆仟伍佰陆拾柒元捌角玖分"},
      {"9999999.99", "玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
      {"-12.5", "负壹拾贰元伍角零分"},
      {"-0.05", "负零角伍分"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(documents::CapitalAmount(QString::fromUtf8(c.total)).toStdString(), c.words)
        << c.total;
}

}  // namespace
