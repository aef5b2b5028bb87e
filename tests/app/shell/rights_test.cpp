/*
 * Checks how rights per area are looked up and enforced, and how passwords are hashed and
 * compared. The rights tests need the databases and a login from the fixture; the password tests
 * work on strings alone.
 */
#include "app/shell/rights.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include "app/shell/passwords.h"
#include "tests/support/shelltest.h"

namespace {

class RightsTest : public kv::test::ShellTest {};

TEST_F(RightsTest, GetRightReadsTheStoredRowAndZeroWithoutOne) {
  // The apostrophe would break a query that pasted the name into its SQL text.
  addUser("O'Brien", "pw", {2, 7});
  // Inserted directly instead of through addUser, so this user has no rights rows.
  ls().sysdb->execute("INSERT INTO user (username, password) VALUES ('新用户', 'x')");
  for (short area = 0; area < 12; ++area) {
    EXPECT_EQ(shell::GetRight("O'Brien", area), (area == 2 || area == 7) ? 1 : 0) << area;
    EXPECT_EQ(shell::GetRight("新用户", area), 0) << area;  // no rights rows yet
  }
}

TEST_F(RightsTest, CheckRightRefusesWithTheMessage) {
  addUser("a", "pw", {4});
  loginAs("a");
  EXPECT_TRUE(shell::checkRight(4));
  // A granted right shows no box, so the one counted below comes from the refusal.
  EXPECT_TRUE(prompter->boxes.empty());
  EXPECT_FALSE(shell::checkRight(5));
  ASSERT_EQ(prompter->boxes.size(), 1u);
  EXPECT_EQ(prompter->boxes[0].text, "你没有权限使用此功能！");
  EXPECT_EQ(prompter->boxes[0].title, "系统提示");
}

TEST(Passwords, MatchIgnoresOuterBlanksAndLetterCase) {
  const QString stored = shell::hashPassword(" Secret ");
  EXPECT_FALSE(stored.contains("SECRET", Qt::CaseInsensitive));
  EXPECT_FALSE(shell::passwordNeedsRehash(stored));
  struct Case {
    const char* typed;
    bool ok;
  } cases[] = {{"secret", true},   {"  SECRET", true}, {"Secret ", true},
               {"secrets", false}, {"", false},        {"sec ret", false}};
  for (const Case& c : cases) EXPECT_EQ(shell::passwordMatches(stored, c.typed), c.ok) << c.typed;
  // Older clear-text rows still match the same way until they are stored hashed.
  EXPECT_TRUE(shell::passwordNeedsRehash("abc"));
  // Blanks and case are evened out on both sides, the stored text and the typed one.
  EXPECT_TRUE(shell::passwordMatches(" abc", "ABC "));
  EXPECT_FALSE(shell::passwordMatches("", ""));  // a stored password without a value never matches
}

TEST(Passwords, HashesAtTheCostSetAndChecksAnyCost) {
  // The cost is a shared setting, so it is put back for the tests that follow.
  const shell::HashCost before = shell::hashCost();
  shell::setHashCost(shell::interactiveHashCost());
  const QString costly = shell::hashPassword("pw");
  shell::setHashCost(shell::minimumHashCost());
  const QString cheap = shell::hashPassword("pw");
  shell::setHashCost(before);

  const auto madeAt = [](const QString& h, const shell::HashCost& c) {
    const QByteArray bytes = h.toLatin1();
    // Libsodium returns 0 only when the hash was made with exactly these limits.
    return crypto_pwhash_str_needs_rehash(bytes.constData(), c.opslimit, c.memlimit) == 0;
  };
  EXPECT_TRUE(madeAt(costly, shell::interactiveHashCost()));
  EXPECT_TRUE(madeAt(cheap, shell::minimumHashCost()));
  EXPECT_FALSE(madeAt(cheap, shell::interactiveHashCost()));
  // Each hash string carries its own cost, so both match whatever cost is set now.
  EXPECT_TRUE(shell::passwordMatches(costly, "PW"));
  EXPECT_TRUE(shell::passwordMatches(cheap, "PW"));
}

}  // namespace
