// The documents' font on screen is drawn with an installed family that writes Chinese.
#include "platform/forms/documentfont.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

TEST(DocumentFont, DrawnWithAnInstalledFamilyThatWritesSimplifiedChinese) {
  const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
  if (chinese.isEmpty()) GTEST_SKIP() << "no font for Simplified Chinese is installed";
  const QFont f = kv::forms::documentFont(QFont(), 14.25, true);
  EXPECT_TRUE(chinese.contains(QFontInfo(f).family())) << QFontInfo(f).family().toStdString();
  EXPECT_EQ(f.pointSizeF(), 14.25);
  EXPECT_TRUE(f.bold());
  // The name the pages are printed in stays the documents' own.
  EXPECT_EQ(f.family(), "宋体");
}

// Without the stand-in the first family that writes Simplified Chinese draws the documents.
TEST(DocumentFont, FamilyInstalledElseTheFirstThatWritesSimplifiedChinese) {
  const QStringList installed = {"DejaVu Sans", "AR PL UMing CN", "Noto Sans CJK SC"};
  const QStringList chinese = {"Noto Sans CJK SC", "AR PL UMing CN"};
  using kv::forms::installedFamily;
  EXPECT_EQ(installedFamily("AR PL UMing CN", installed, chinese), "AR PL UMing CN");
  EXPECT_EQ(installedFamily("ar pl uming cn", installed, chinese), "ar pl uming cn");
  EXPECT_EQ(
      installedFamily("AR PL UMing CN", {"DejaVu Sans", "Noto Sans CJK SC"}, {"Noto Sans CJK SC"}),
      "Noto Sans CJK SC");
  EXPECT_EQ(installedFamily("AR PL UMing CN", {"DejaVu Sans"}, {}), "AR PL UMing CN");
}
