#include "platform/forms/dbgrid.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/forms/datacontrol.h"

using namespace kv::forms;
using kv::db::Recordset;

namespace {

class DbGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    db = kv::db::Database::open(dir.filePath("t.mdb"), kv::db::Database::Mode::CreateIfMissing);
    db->executeScript(
        "CREATE TABLE kf (kfbm TEXT, kfname TEXT, n REAL DEFAULT 0);"
        "INSERT INTO kf VALUES ('B','李四',2),('D','赵六',4),('F','孙八',6.5),('H','周十',0);");
    data.setRecordset(db->openRecordset(kQuery));
    grid.setDataSource(&data);
  }

  Recordset& rs() { return data.recordset(); }

  static constexpr const char* kQuery =
      "SELECT kfbm AS 编码, kfname AS 名称, n FROM kf ORDER BY kfbm";
  QTemporaryDir dir;
  kv::db::DatabasePtr db;
  DataControl data;
  DbGrid grid;
};

}  // namespace

TEST_F(DbGridTest, CaptionsAreTheAliasesAndRowsTheRecords) {
  ASSERT_EQ(grid.rows(), 5);
  ASSERT_EQ(grid.cols(), 3);
  EXPECT_EQ(grid.textMatrix(0, 0), QStringLiteral("编码"));
  EXPECT_EQ(grid.textMatrix(0, 1), QStringLiteral("名称"));
  EXPECT_EQ(grid.textMatrix(0, 2), QStringLiteral("n"));
  EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
            QStringLiteral("名称"));
  EXPECT_EQ(grid.textMatrix(3, 1), QStringLiteral("孙八"));
  EXPECT_EQ(grid.textMatrix(3, 2), QStringLiteral("6.5"));
  EXPECT_EQ(grid.textMatrix(4, 2), QStringLiteral("0"));
  EXPECT_EQ(grid.model()->index(1, 0).data().toString(), QStringLiteral("D"));
  // Reading cells does not move the recordset.
  EXPECT_EQ(rs().absolutePosition(), 0);
  EXPECT_EQ(grid.row(), 1);

  // With a fixed column the fields start at column 1.
  grid.setFixedCols(1);
  EXPECT_EQ(grid.cols(), 4);
  EXPECT_EQ(grid.textMatrix(0, 1), QStringLiteral("编码"));
  EXPECT_EQ(grid.textMatrix(2, 2), QStringLiteral("赵六"));
  EXPECT_EQ(grid.textMatrix(2, 0), QString());
}

TEST_F(DbGridTest, ChoosingARowMovesTheRecordsetBeforeEnterCellAndMovingTheRecordsetMovesTheGrid) {
  int positionAtEnterCell = -2;
  QString binderText;
  QObject::connect(&grid, &GridBase::enterCell,
                   [&] { positionAtEnterCell = rs().absolutePosition(); });
  QSignalSpy moved(&data, &DataControl::currentChanged);

  grid.setRow(3);
  EXPECT_EQ(rs().absolutePosition(), 2);
  EXPECT_EQ(positionAtEnterCell, 2);
  EXPECT_EQ(moved.count(), 1);

  data.moveTo(0);
  EXPECT_EQ(grid.row(), 1);
  rs().moveLast();
  data.currentMoved();
  EXPECT_EQ(grid.row(), 4);
  EXPECT_EQ(grid.selectionModel()->selectedRows().size(), 1);
  EXPECT_EQ(grid.selectionModel()->selectedRows().front().row(), 3);
}

TEST_F(DbGridTest, RefreshKeepsThePositionAndWidthsShowsNewRows) {
  grid.setColWidth(1, 1500);
  data.moveTo(2);
  db->execute("INSERT INTO kf VALUES ('A','张三',1)");
  data.refresh();
  EXPECT_EQ(grid.rows(), 6);
  EXPECT_EQ(rs().absolutePosition(), 2);
  EXPECT_EQ(grid.row(), 3);
  EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("张三"));
  EXPECT_EQ(grid.columnWidth(1), 100);

  // A shorter list leaves the position on its last record.
  db->execute("DELETE FROM kf WHERE kfbm > 'B'");
  data.refresh();
  EXPECT_EQ(grid.rows(), 3);
  EXPECT_EQ(rs().absolutePosition(), 1);
  EXPECT_EQ(grid.row(), 2);

  // Another query with other fields: new captions, widths given by the window stay.
  data.setRecordset(db->openRecordset("SELECT kfname AS 客户, kfbm AS 代码 FROM kf"));
  EXPECT_EQ(grid.textMatrix(0, 0), QStringLiteral("客户"));
  EXPECT_EQ(grid.columnWidth(1), 100);
  EXPECT_EQ(grid.row(), 1);
}

TEST_F(DbGridTest, RowsChangedShowsAddedChangedAndDeletedRows) {
  data.moveTo(1);
  rs().addNew();
  rs().setValue("编码", QStringLiteral("Z"));
  rs().setValue("名称", QStringLiteral("新客户"));
  // While the new row is pending the other rows still show their own values.
  EXPECT_EQ(grid.textMatrix(1, 0), QStringLiteral("B"));
  EXPECT_EQ(grid.textMatrix(2, 1), QStringLiteral("赵六"));
  rs().update();
  data.rowsChanged();
  ASSERT_EQ(grid.rows(), 6);
  EXPECT_EQ(grid.textMatrix(5, 0), QStringLiteral("Z"));
  EXPECT_EQ(grid.textMatrix(5, 1), QStringLiteral("新客户"));
  EXPECT_EQ(grid.row(), 2);  // the position stayed on the record it was on

  rs().edit();
  rs().setValue("名称", QStringLiteral("改名"));
  EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("李四"));  // an edit shows only on its own row
  rs().update();
  data.rowsChanged();
  EXPECT_EQ(grid.textMatrix(2, 1), QStringLiteral("改名"));

  rs().remove();
  data.rowsChanged();
  EXPECT_EQ(grid.rows(), 5);
  EXPECT_EQ(grid.textMatrix(2, 1), QStringLiteral("孙八"));
  EXPECT_EQ(grid.row(), 2);
}

TEST_F(DbGridTest, NoRecordsetOrAnEmptyOneShowsOnlyTheCaptions) {
  data.setRecordset(db->openRecordset("SELECT kfbm AS 编码 FROM kf WHERE 0"));
  EXPECT_EQ(grid.rows(), 1);
  EXPECT_EQ(grid.textMatrix(0, 0), QStringLiteral("编码"));
  EXPECT_EQ(grid.textMatrix(1, 0), QString());
  data.clearRecordset();
  EXPECT_EQ(grid.rows(), 1);
  EXPECT_EQ(grid.cols(), 0);
  EXPECT_THROW(data.recordset(), kv::db::Error);
}

TEST_F(DbGridTest, TakingOutTheRowUnderTheCurrentOneLeavesTheRecordsetAlone) {
  grid.show();
  data.moveTo(3);
  rs().remove();  // the last record: the recordset is now past the end
  data.rowsChanged();
  EXPECT_EQ(grid.rows(), 4);
  EXPECT_TRUE(rs().eof());

  data.moveTo(1);
  grid.setFixedCols(1);  // the view is reset and finds the current record again
  EXPECT_EQ(grid.row(), 2);
  EXPECT_EQ(rs().absolutePosition(), 1);
}

TEST_F(DbGridTest, AnAmountColumnShowsTwoDecimals) {
  EXPECT_EQ(grid.colFormat(2), DbGrid::ColFormat::General);
  grid.setColFormat(2, DbGrid::ColFormat::Amount);
  EXPECT_EQ(grid.textMatrix(3, 2), QStringLiteral("6.50"));
  EXPECT_EQ(grid.textMatrix(4, 2), QStringLiteral("0.00"));
  EXPECT_EQ(grid.model()->index(0, 2).data().toString(), QStringLiteral("2.00"));
  EXPECT_EQ(grid.textMatrix(0, 2), QStringLiteral("n"));  // the caption stays
  EXPECT_EQ(grid.textMatrix(1, 0), QStringLiteral("B"));  // other columns too

  // Kept for the next query; empty values and texts that are no number show as they are.
  data.setRecordset(
      db->openRecordset("SELECT kfbm, kfname, CASE kfbm WHEN 'B' THEN NULL WHEN 'D' THEN '12.345' "
                        "WHEN 'F' THEN 'abc' ELSE -103.3 END FROM kf ORDER BY kfbm"));
  EXPECT_EQ(grid.textMatrix(1, 2), QString());
  EXPECT_EQ(grid.textMatrix(2, 2), QStringLiteral("12.35"));
  EXPECT_EQ(grid.textMatrix(3, 2), QStringLiteral("abc"));
  EXPECT_EQ(grid.textMatrix(4, 2), QStringLiteral("-103.30"));

  // Columns are counted with the fixed column, as their widths are.
  grid.setFixedCols(1);
  EXPECT_EQ(grid.textMatrix(4, 3), QStringLiteral("-103.3"));
  EXPECT_EQ(grid.textMatrix(4, 2), QStringLiteral("周十"));
}
