/*
 * Checks how a flat list of codes becomes a tree: distinct code lengths define the levels, a node
 * key leads to the level below it, and children are picked by code prefix and length.
 */
#include "controls/codepicker/coderule.h"

#include <gtest/gtest.h>

using namespace codepicker;

namespace {

std::vector<CodeRow> rows(std::initializer_list<const char*> codes) {
  std::vector<CodeRow> out;
  for (const char* c : codes) out.push_back({c, QStringLiteral("name ") + c});
  return out;
}

}  // namespace

TEST(CodeRule, LevelsAreTheDistinctLengthsInAscendingOrder) {
  // Met in the order 4, 2, 6: each level keeps the first code of its length.
  const auto levels = levelEntries(rows({"0101", "01", "02", "010101", "0102"}));
  ASSERT_EQ(levels.size(), 4);
  EXPECT_EQ(levels[0], "");
  EXPECT_EQ(levels[1], "01|name 01|2");
  EXPECT_EQ(levels[2], "0101|name 0101|4");
  EXPECT_EQ(levels[3], "010101|name 010101|6");
  // Even without codes the blank entry 0 remains, so real levels start at index 1.
  EXPECT_EQ(levelEntries({}).size(), 1);
}

// A key is "R" plus a code: R01 has length 2, level 1, so 2 follows. The deepest level, an unknown
// length and the bare root give 0.
TEST(CodeRule, TheLevelAfterAKey) {
  const auto levels = levelEntries(rows({"01", "0101", "010101"}));
  struct Case {
    const char* key;
    int next;
  };
  for (const auto& c :
       {Case{"R", 0}, Case{"R01", 2}, Case{"R0101", 3}, Case{"R010101", 0}, Case{"R012", 0}}) {
    EXPECT_EQ(LevelOfKey(levels, c.key), c.next) << c.key;
  }
}

TEST(CodeRule, ChildrenReachToTheNextLevelAndShareTheParentsCode) {
  const auto all = rows({"01", "010", "0101", "010101", "0201", "01ab"});
  std::vector<QString> found;
  for (const auto& r : childRows(all, "01", 4)) found.push_back(r.code);
  EXPECT_EQ(found, (std::vector<QString>{"010", "0101", "01ab"}));
  EXPECT_EQ(childRows(all, "01AB", 6).size(), 0u);
  EXPECT_EQ(childRows(all, "0101", 6).size(), 1u);
  EXPECT_EQ(deepestLevelUnder(all, "0101", 2), 3);
  // Level 1 plus the three longer lengths under 01 (3, 4 and 6) makes 4.
  EXPECT_EQ(deepestLevelUnder(all, "01", 1), 4);
  EXPECT_EQ(deepestLevelUnder(all, "09", 1), 0);
}
