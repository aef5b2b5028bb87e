#include <gtest/gtest.h>

#include <sodium.h>

#include "app/shell/passwords.h"
#include "app/shell/rights.h"
#include "tests/support/shelltest.h"

namespace {

class RightsTest : public kv::test::ShellTest {};

TEST_F(RightsTest, GetRightReadsTheStoredRowAndZeroWithoutOne) {
  addUser("O'Brien", "pw", {2, 7});
  ls().sysdb->execute("INSERT INTO user (username, password) VALUES ('新用户', 'x')");
  for (short area = 0; area < 12; ++area) {
    EXPECT_EQ(GetRight("O'Brien", area), (area == 2 || area == 7) ? 1 : 0) << area;
    EXPECT_EQ(GetRight("新用户", area), 0) << area;  // no rights rows yet
  }
}

TEST_F(RightsTest, CheckRightRefusesWithTheMessage) {
  addUser("a", "pw", {4});
  loginAs("a");
  EXPECT_TRUE(checkRight(4));
  EXPECT_TRUE(prompter->boxes.empty());
  EXPECT_FALSE(checkRight(5));
  ASSERT_EQ(prompter->boxes.size(), 1u);
  EXPECT_EQ(prompter->boxes[0].text, "你没有权限使用此功能！");
  EXPECT_EQ(prompter->boxes[0].title, "系统提示");
}

TEST(Passwords, MatchIgnoresOuterBlanksAndLetterCase) {
  const QString stored = passwords::hash(" Secret ");
  EXPECT_FALSE(stored.contains("SECRET", Qt::CaseInsensitive));
  EXPECT_FALSE(passwords::needsRehash(stored));
  struct Case {
    const char* typed;
    bool ok;
  } cases[] = {{"secret", true}, {"  SECRET", true}, {"Secret ", true}, {"secrets", false},
               {"", false}, {"sec ret", false}};
  for (const Case& c : cases) EXPECT_EQ(passwords::matches(stored, c.typed), c.ok) << c.typed;
  // Older clear-text rows still match the same way until they are stored hashed.
  EXPECT_TRUE(passwords::needsRehash("abc"));
  EXPECT_TRUE(passwords::matches(" abc", "ABC "));
  EXPECT_FALSE(passwords::matches("", ""));  // a stored password without a value never matches
}

TEST(Passwords, HashesAtTheCostSetAndChecksAnyCost) {
  const passwords::HashCost before = passwords::hashCost();
  passwords::setHashCost(passwords::interactiveCost());
  const QString costly = passwords::hash("pw");
  passwords::setHashCost(passwords::minimumCost());
  const QString cheap = passwords::hash("pw");
  passwords::setHashCost(before);

  const auto madeAt = [](const QString& h, const passwords::HashCost& c) {
    const QByteArray bytes = h.toLatin1();
    return crypto_pwhash_str_needs_rehash(bytes.constData(), c.opslimit, c.memlimit) == 0;
  };
  EXPECT_TRUE(madeAt(costly, passwords::interactiveCost()));
  EXPECT_TRUE(madeAt(cheap, passwords::minimumCost()));
  EXPECT_FALSE(madeAt(cheap, passwords::interactiveCost()));
  EXPECT_TRUE(passwords::matches(costly, "PW"));
  EXPECT_TRUE(passwords::matches(cheap, "PW"));
}

}  // namespace
