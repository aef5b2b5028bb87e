// Document numbers from the counter table maxdh.
#include "app/documents/documentnumber.h"

#include <gtest/gtest.h>

#include "app/purchase/purchasekind.h"
#include "platform/db/transaction.h"
#include "tests/support/shelltest.h"

namespace {

using documents::formatDocumentNumber;

TEST(DocumentNumber, PrefixAndSevenDigitsOrTheWholeSerial) {
  const std::pair<qint64, const char*> cases[] = {{1, "JHD0000001"},
                                                  {42, "JHD0000042"},
                                                  {9999999, "JHD9999999"},
                                                  {10000000, "JHD10000000"},
                                                  {123456789, "JHD123456789"}};
  for (const auto& [serial, text] : cases)
    EXPECT_EQ(formatDocumentNumber("JHD", serial), QString::fromLatin1(text)) << serial;
}

class Numbering : public kv::test::ShellTest {
 protected:
  kv::db::Database& db() { return *ls().maindb; }
  const documents::DocumentKind& kind() { return purchase::purchaseKind(); }
  double counter() {
    return db().scalar("SELECT maxdh FROM maxdh WHERE lp = '商品进货单'").toDouble();
  }
};

TEST_F(Numbering, PreviewShowsTheNextNumberWithoutTakingIt) {
  db().execute("UPDATE maxdh SET maxdh = 41 WHERE lp = '商品进货单'");
  EXPECT_EQ(documents::previewNumber(db(), kind()), "JHD0000042");
  EXPECT_EQ(counter(), 41);
}

TEST_F(Numbering, TakeAdvancesTheCounterAndReadsItBack) {
  db().execute("UPDATE maxdh SET maxdh = 41 WHERE lp = '商品进货单'");
  {
    kv::db::Transaction t(db());
    EXPECT_EQ(documents::takeNumber(db(), kind()), "JHD0000042");
    EXPECT_EQ(documents::takeNumber(db(), kind()), "JHD0000043");
    t.commit();
  }
  EXPECT_EQ(counter(), 43);

  db().execute("UPDATE maxdh SET maxdh = 9999999 WHERE lp = '商品进货单'");
  EXPECT_EQ(documents::takeNumber(db(), kind()), "JHD10000000");
}

TEST_F(Numbering, MissingCounterRowIsCreatedAndRolledBackWithTheSave) {
  db().execute("DELETE FROM maxdh WHERE lp = '商品进货单'");
  EXPECT_EQ(documents::previewNumber(db(), kind()), "JHD0000001");
  {
    kv::db::Transaction t(db());
    EXPECT_EQ(documents::takeNumber(db(), kind()), "JHD0000001");
  }  // not committed: the serial is given back
  EXPECT_TRUE(db().scalar("SELECT maxdh FROM maxdh WHERE lp = '商品进货单'").isNull());
  {
    kv::db::Transaction t(db());
    EXPECT_EQ(documents::takeNumber(db(), kind()), "JHD0000001");
    t.commit();
  }
  EXPECT_EQ(documents::takeNumber(db(), kind()), "JHD0000002");
}

}  // namespace
