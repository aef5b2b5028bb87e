/*
 * Runs a field binder over a real table: three line edits are bound to columns of the data
 * control's recordset and must follow its current record. Moves through the control refresh the
 * boxes at once, while a move made on the recordset itself has to be announced with
 * currentMoved(). In the other direction typing marks the binder dirty, and writeTo() copies the
 * boxes into a record already opened by edit() or addNew(), which update() then stores.
 */
#include "platform/forms/fieldbinder.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "platform/db/database.h"
#include "platform/db/recordset.h"

using namespace kv::forms;

namespace {

class FieldBinderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    db = kv::db::Database::open(dir.filePath("t.mdb"), kv::db::Database::Mode::CreateIfMissing);
    db->executeScript(
        "CREATE TABLE kf (kfbm TEXT, kfname TEXT, n REAL DEFAULT 0);"
        "INSERT INTO kf VALUES ('B','李四',2),('D','赵六',4.5);");
    data.setRecordset(db->openRecordset("SELECT kfbm, kfname AS 名称, n FROM kf ORDER BY kfbm"));
    binder.bind(&code, "kfbm");
    binder.bind(&name, "名称");
    binder.bind(&amount, "n");
  }

  // Joins the three boxes with bars, so one comparison covers them all; "||" means that all are
  // empty.
  QString shown() const { return code.text() + "|" + name.text() + "|" + amount.text(); }

  QTemporaryDir dir;
  kv::db::DatabasePtr db;
  DataControl data;
  // Declared after data because its initializer takes data's address; members are built in
  // declaration order.
  FieldBinder binder{&data};
  QLineEdit code, name, amount;
};

}  // namespace

TEST_F(FieldBinderTest, BoxesShowTheCurrentRecordAndFollowIt) {
  EXPECT_EQ(code.property("DataField").toString(), QStringLiteral("kfbm"));
  EXPECT_EQ(shown(), QStringLiteral("B|李四|2"));
  EXPECT_FALSE(binder.dirty());
  data.moveTo(1);
  EXPECT_EQ(shown(), QStringLiteral("D|赵六|4.5"));
  data.recordset().moveNext();  // past the end: nothing to show
  data.currentMoved();
  EXPECT_EQ(shown(), QStringLiteral("||"));
  // WHERE 0 gives an open recordset with columns but no rows.
  data.setRecordset(db->openRecordset("SELECT kfbm, kfname AS 名称, n FROM kf WHERE 0"));
  EXPECT_EQ(shown(), QStringLiteral("||"));
}

TEST_F(FieldBinderTest, TypingMakesItDirtyAndWriteToStoresTheBoxes) {
  int changes = 0;
  QObject::connect(&binder, &FieldBinder::changed, [&] { ++changes; });
  QTest::keyClicks(&name, QStringLiteral("x"));
  EXPECT_TRUE(binder.dirty());
  EXPECT_GT(changes, 0);
  // Showing the record again drops the typed x and clears the dirty mark.
  binder.showCurrent();
  EXPECT_FALSE(binder.dirty());
  EXPECT_EQ(name.text(), QStringLiteral("李四"));

  name.setText(QStringLiteral("李四四"));
  amount.setText(QStringLiteral("7.25"));
  kv::db::Recordset& rs = data.recordset();
  rs.edit();
  binder.writeTo(rs);
  rs.update();
  EXPECT_EQ(db->scalar("SELECT kfname FROM kf WHERE kfbm='B'").toString(),
            QStringLiteral("李四四"));
  EXPECT_EQ(db->scalar("SELECT n FROM kf WHERE kfbm='B'").toDouble(), 7.25);

  rs.addNew();
  code.setText("K");
  name.setText(QStringLiteral("王五"));
  amount.setText("3");
  binder.writeTo(rs);
  rs.update();
  data.rowsChanged();
  // n is a REAL column, so the typed 3 comes back as 3.0 when SQL joins it to text.
  EXPECT_EQ(db->scalar("SELECT kfname || n FROM kf WHERE kfbm='K'").toString(),
            QStringLiteral("王五3.0"));
}
