/*
 * Fills a grid from recordsets and compares it cell by cell: the column names become row 0, the
 * records follow with trimmed texts, and one empty row ends the grid.
 */
#include "platform/forms/fillgrid.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/db/database.h"

using kv::forms::FlexGrid;

namespace {

// The grid holds exactly these rows, each given as its cell texts separated by '|'.
void expectRows(const FlexGrid& g, const QStringList& rows) {
  // Stops this helper before rows[r] could run past the expected list.
  ASSERT_EQ(g.rows(), rows.size());
  for (int r = 0; r < g.rows(); ++r) {
    const QStringList cells = rows[r].split('|');
    ASSERT_EQ(g.cols(), cells.size()) << "row " << r;
    for (int c = 0; c < g.cols(); ++c) EXPECT_EQ(g.textMatrix(r, c), cells[c]) << r << "," << c;
  }
}

}  // namespace

TEST(FillGrid, CopiesTrimmedTextsAndEndsWithAnEmptyRow) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  auto db = kv::db::Database::open(dir.filePath("t.mdb"), kv::db::Database::Mode::CreateIfMissing);
  db->executeScript("CREATE TABLE lp (lpbm TEXT, lpname TEXT);");
  FlexGrid g;
  g.setCols(4);
  g.setRows(6);
  // This cell lies outside the 4 by 2 result, so the fill must also shrink the grid.
  g.setTextMatrix(5, 3, "old");
  auto rs = db->openRecordset("select '  a1 ' as 编码, null as 名称 union all select 'b2', ' 乙 '");
  kv::forms::FillGrid(g, rs);
  expectRows(g, {"编码|名称", "a1|", "b2|乙", "|"});
  EXPECT_TRUE(rs.eof());
  EXPECT_TRUE(rs.isOpen());

  // The table is empty, so only captions and the closing empty row remain.
  auto none = db->openRecordset("select lpbm as 品牌编码, lpname as 品牌名称 from lp");
  kv::forms::FillGrid(g, none);
  expectRows(g, {"品牌编码|品牌名称", "|"});
}
