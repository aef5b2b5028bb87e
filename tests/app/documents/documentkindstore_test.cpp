// The document store on a kind shaped unlike the purchase receipt: seven columns written to a
// lines table without package columns, a customer that needs only a name, memo and time in the
// header, an issuing ledger row, and every document in the header list ordered by number.
#include <gtest/gtest.h>

#include "app/documents/documentstore.h"
#include "tests/app/documents/documentbuilder.h"
#include "tests/app/documents/testkind.h"
#include "tests/support/shelltest.h"

namespace {

using documents::DocumentHeader;
using documents::DocumentLine;
using documents::DocumentStore;
using documents::HeaderField;

class TestKindStore : public kv::test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    store.emplace(db(), kv::test::testSlipKind());
  }
  static kv::db::Database& db() { return *ls().maindb; }
  static QString text(const QString& sql, const kv::db::Params& p = {}) {
    return db().scalar(sql, p).toString();
  }

  static DocumentHeader header(const QDate& date, const QString& customer) {
    return kv::test::documentHeader(date)
        .maker("admin")
        .memo("送货上门")
        .time("10:15:00")
        .customer(customer)
        .warehouse("01", "总仓");
  }
  static DocumentLine line(const QString& code, double q, double p) {
    return kv::test::documentLine(code, "可乐", "瓶", q, p);
  }

  std::optional<DocumentStore> store;
};

TEST_F(TestKindStore, SavesChangesLoadsAndDeletesThroughTheKindsColumns) {
  DocumentHeader h = header(QDate(2024, 3, 15), "王五");
  h.total = 7.5;
  const DocumentStore::Result saved = store->saveNew(h, {line("P1", 3, 2.5)});
  ASSERT_TRUE(saved.ok()) << saved.detail.toStdString();
  EXPECT_EQ(saved.number, "XSD0000001");

  // Header: memo, time and the customer's name without a code; lines and an issuing row.
  EXPECT_EQ(text("SELECT memo || '|' || ttime || '|' || kfname || '|' || coalesce(kfbm, '') "
                 "FROM xsdk WHERE xsdh = 'XSD0000001'"),
            "送货上门|10:15:00|王五|");
  EXPECT_EQ(text("SELECT cinvcode || '|' || sl || '|' || dj || '|' || ja || '|' || sl1 || '|' || "
                 "gk FROM xsdk1 WHERE xsdh = 'XSD0000001'"),
            "P1|3.0|2.5|7.5|0.0|0.0");  // the package columns keep their defaults
  EXPECT_EQ(text("SELECT lp || '|' || cwhcode || '|' || sl || '|' || sla FROM xpmxk "
                 "WHERE dh = 'XSD0000001'"),
            "02|01|-3.0|-3.0");

  // A change replaces the lines and the ledger rows under the same number.
  DocumentHeader changed = header(QDate(2024, 3, 15), "王五");
  changed.number = "XSD0000001";
  changed.memo = "自提";
  changed.total = 10;
  ASSERT_TRUE(store->saveChange(changed, {line("P1", 2, 2.5), line("P2", 1, 5)}).ok());
  const auto loaded = store->load(" XSD0000001 ");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->header.memo, "自提");
  EXPECT_EQ(loaded->header.time, "10:15:00");
  EXPECT_EQ(loaded->header.customerName, "王五");
  EXPECT_EQ(loaded->header.date, QDate(2024, 3, 15));
  EXPECT_DOUBLE_EQ(loaded->header.total, 10);
  ASSERT_EQ(loaded->lines.size(), 2u);
  EXPECT_EQ(loaded->lines[1].code, "P2");
  EXPECT_DOUBLE_EQ(loaded->lines[1].amount, 5);
  EXPECT_EQ(db().scalar("SELECT sum(sl) FROM xpmxk WHERE dh = 'XSD0000001'").toDouble(), -3);

  ASSERT_TRUE(store->remove("XSD0000001").ok());
  EXPECT_FALSE(store->load("XSD0000001"));
  EXPECT_TRUE(db().scalar("SELECT count(*) FROM xpmxk WHERE dh = 'XSD0000001'").toInt() == 0);
}

TEST_F(TestKindStore, ACustomerNeedsOnlyANameButABlankOneIsRefused) {
  const DocumentStore::Result blank = store->saveNew(header(QDate(2024, 3, 15), "  "), {});
  EXPECT_EQ(blank.outcome, DocumentStore::Outcome::Refused);
  EXPECT_EQ(blank.message, "客户必须录入！");
  EXPECT_EQ(blank.focus, HeaderField::CustomerName);
  EXPECT_EQ(db().scalar("SELECT maxdh FROM maxdh WHERE lp = '商品销售单'").toInt(), 0);

  // A name no customer has is enough.
  EXPECT_TRUE(store->saveNew(header(QDate(2024, 3, 15), "散客"), {}).ok());
}

TEST_F(TestKindStore, TheHeaderListHoldsEveryDocumentInNumberOrder) {
  for (const QDate& d : {QDate(2024, 3, 20), QDate(2024, 3, 15), QDate(2023, 12, 1)})
    ASSERT_TRUE(store->saveNew(header(d, "王五"), {}).ok());
  kv::db::Recordset list = store->openHeaderList(QDate(2024, 3, 15));
  QStringList numbers;
  for (; !list.eof(); list.moveNext()) numbers << list.value(QStringLiteral("xsdh")).toString();
  EXPECT_EQ(numbers, QStringList({"XSD0000001", "XSD0000002", "XSD0000003"}));
}

}  // namespace
