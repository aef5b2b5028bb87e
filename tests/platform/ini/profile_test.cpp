/*
 * Checks reading and writing of single values in an INI file, always against the exact bytes on
 * disk. A read that finds no value, or an empty one, returns the default and also writes it to the
 * file, so reading can change it. Each test works in its own temporary folder through the
 * fixture's path, which the last test points at places that cannot be written.
 */
#include "platform/ini/profile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/text/codepage.h"

using kv::ini::GetIniString;
using kv::ini::WriteIniString;

namespace {

class Profile : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("data.ini"));

  // A missing or unreadable file gives the same empty array as an empty file.
  QByteArray bytes() const {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void setBytes(const QByteArray& data) const {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
  }
  // The five keys the program reads at start-up, in its order.
  QStringList readStartupKeys() const {
    // A braced list is evaluated from left to right, so the defaults are written in this order.
    // Function arguments would carry no such guarantee, and the section order in kStartupFile
    // depends on it.
    return {GetIniString("computer", "computer1", " ", path),
            GetIniString("pos", "Spos", "0", path), GetIniString("filter", "filter", " ", path),
            GetIniString("sh", "sh", "0", path), GetIniString("sh", "option", "0", path)};
  }
};

const QByteArray kStartupFile =
    "[computer]\r\ncomputer1= \r\n[pos]\r\nSpos=0\r\n[filter]\r\nfilter= \r\n"
    "[sh]\r\nsh=0\r\noption=0\r\n";

}  // namespace

TEST_F(Profile, FreshFolderGetsDefaultsInReadingOrderAndStaysStable) {
  const QStringList defaults = {" ", "0", " ", "0", "0"};
  EXPECT_EQ(readStartupKeys(), defaults);
  EXPECT_EQ(bytes(), kStartupFile);
  // The blank defaults read back empty and are written again, to the same single line.
  EXPECT_EQ(readStartupKeys(), defaults);
  EXPECT_EQ(bytes(), kStartupFile);
}

TEST_F(Profile, ReadsStoredValuesWithoutWriting) {
  const struct {
    QByteArray file;
    const char* section;
    const char* key;
    QString value;
  } cases[] = {
      {"[sh]\r\nsh=1\r\n", "sh", "sh", "1"},
      {"[POS]\n  sPOS  =  1 2 \t\n", "pos", "Spos", "1 2"},  // case, blanks, "\n" line ends
      {"[ filter ]\r\nfilter=\"  x  \"\r\n", "filter", "filter", "  x  "},
      {"[a]\r\nk='y'\r\n", "a", "k", "y"},
      {"[a]\r\nk=\"y'\r\n", "a", "k", "\"y'"},
      {"[a]\r\nk=1\r\nk=2\r\n[a]\r\nk=3\r\n", "a", "k", "1"},
      {"[a]\r\nj=1\r\n[a]\r\nk=3\r\n", "a", "k", "D"},  // only the first section counts
      {"k=1\r\n[a]\r\nj=2\r\n", "a", "k", "D"},
      {"[b]\r\nk=1\r\n[a]\r\n", "a", "k", "D"},
      {"[a]\r\nk=a=b", "a", "k", "a=b"},  // no line end at the end of the file
  };
  // The default "D" stands for "not found". A matching pair of quotes is removed and keeps the
  // blanks inside it, while a mismatched pair such as "y' stays part of the value.
  for (const auto& c : cases) {
    setBytes(c.file);
    EXPECT_EQ(GetIniString(c.section, c.key, "D", path), c.value) << c.file.constData();
    // A read that falls back to the default writes it to the file, so only found values must leave
    // the bytes untouched.
    if (c.value != "D") {
      EXPECT_EQ(bytes(), c.file);
    }
  }
}

TEST_F(Profile, EmptyValueIsReplacedByDefault) {
  setBytes("[pos]\r\nSpos=\r\n[sh]\r\nsh=1\r\n");
  EXPECT_EQ(GetIniString("pos", "Spos", "0", path), "0");
  EXPECT_EQ(bytes(), "[pos]\r\nSpos=0\r\n[sh]\r\nsh=1\r\n");
}

TEST_F(Profile, LongValuesAreCutAtCharacterBoundary) {
  const struct {
    QString stored, read;
  } cases[] = {
      {QString(200, u'x'), QString(143, u'x')},
      {QStringLiteral("商").repeated(100), QStringLiteral("商").repeated(71)},  // 142 bytes
      {"a" + QStringLiteral("商").repeated(100), "a" + QStringLiteral("商").repeated(71)},
  };
  // At most 143 bytes are returned. 商 takes two bytes in code page 936, so 71 of them fill 142 and
  // the odd byte is dropped rather than half a character; with "a" in front, 1 + 142 uses all 143.
  // The cut applies to the result only: the file keeps the long value.
  for (const auto& c : cases) {
    WriteIniString("filter", "filter", c.stored, path);
    const QByteArray before = bytes();
    EXPECT_EQ(GetIniString("filter", "filter", " ", path), c.read);
    EXPECT_EQ(bytes(), before);
  }
}

TEST_F(Profile, WriteChangesOnlyItsLine) {
  // The sections mix "\r\n" and "\n" on purpose. A changed line keeps the key as spelled in the
  // file and its own line end, but loses the blanks around key and value.
  const QByteArray original =
      "; shop settings\r\n[pos]\r\nSpos=0\r\n\r\n[Sh]\n  SH = 0 \n; mark\noption=0\n\n[x]\r\ny=1";
  setBytes(original);
  WriteIniString("sh", "sh", "1", path);
  EXPECT_EQ(bytes(), QByteArray("; shop settings\r\n[pos]\r\nSpos=0\r\n\r\n[Sh]\nSH=1\n; mark\n"
                                "option=0\n\n[x]\r\ny=1"));

  setBytes(original);
  WriteIniString("pos", "new", "v", path);  // appended after the section's last line
  WriteIniString("x", "z", "2", path);      // the last line gets its line end first
  // A new section goes to the end of the file, and an empty value still gets its line.
  WriteIniString("more", "k", "", path);
  EXPECT_EQ(bytes(), QByteArray("; shop settings\r\n[pos]\r\nSpos=0\r\nnew=v\r\n\r\n"
                                "[Sh]\n  SH = 0 \n; mark\noption=0\n\n"
                                "[x]\r\ny=1\r\nz=2\r\n[more]\r\nk=\r\n"));
}

TEST_F(Profile, ChineseIsStoredAsCodePage936) {
  // 乚 is 81 5D: its second byte is ']' and must not end the section name.
  WriteIniString(QStringLiteral("乚"), QStringLiteral("商品"), QStringLiteral("谢谢惠顾"), path);
  EXPECT_EQ(bytes(), QByteArray("[\x81\x5D]\r\n"
                                "\xC9\xCC\xC6\xB7=\xD0\xBB\xD0\xBB\xBB\xDD\xB9\xCB\r\n"));
  EXPECT_EQ(GetIniString(QStringLiteral("乚"), QStringLiteral("商品"), "D", path),
            QStringLiteral("谢谢惠顾"));
}

TEST_F(Profile, UnwritablePlaceGivesDefaultsSilently) {
  path = dir.filePath(QStringLiteral("missing/data.ini"));
  EXPECT_EQ(GetIniString("pos", "Spos", "0", path), "0");
  WriteIniString("pos", "Spos", "1", path);
  EXPECT_FALSE(QFile::exists(path));
  // A folder where the file should be cannot be read or replaced.
  path = dir.path();
  EXPECT_EQ(GetIniString("pos", "Spos", "0", path), "0");
  EXPECT_TRUE(QDir(path).exists());
}
