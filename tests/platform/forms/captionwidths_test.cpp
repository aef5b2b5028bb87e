/*
 * Checks that widths given for a grid's columns are raised where a caption would not fit and
 * otherwise taken as given.
 */
#include "platform/forms/captionwidths.h"

#include <gtest/gtest.h>

#include <QHeaderView>

#include "platform/forms/flexgrid.h"

using kv::forms::FlexGrid;

TEST(CaptionWidths, AColumnTooNarrowForItsCaptionIsWidenedAndOthersKeepTheirWidth) {
  FlexGrid grid;
  grid.setCols(3);
  grid.setRows(2);
  const QString longCaption = QStringLiteral("一个很长很长的列标题");
  grid.setTextMatrix(0, 0, longCaption);
  grid.setTextMatrix(0, 1, QStringLiteral("码"));
  grid.setTextMatrix(0, 2, QStringLiteral("不变"));
  const int untouched = grid.colWidth(2);
  // Two widths for three columns: 300 twips, 20 pixels at 15 twips each, cannot hold the
  // ten-character caption, while 3000 easily holds one character.
  kv::forms::setColWidthsFittingCaptions(grid, {300, 3000});

  const int captionPixels = grid.horizontalHeader()->fontMetrics().horizontalAdvance(longCaption);
  // Strictly greater, since a width equal to the bare text would leave no margin around it.
  EXPECT_GT(grid.colWidth(0), FlexGrid::pixelsToTwips(captionPixels));
  EXPECT_EQ(grid.colWidth(1), 3000);
  EXPECT_EQ(grid.colWidth(2), untouched);  // no width given: left as it was
}
