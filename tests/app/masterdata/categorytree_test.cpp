/*
 * Checks how buildCodeTree turns a list of code rows into nodes with a parent index, a key and a
 * text. The shape helper flattens the nodes to strings, which a table of cases compares with
 * expected lists; flat mode and the trimming of key and text are tested separately.
 */
#include "app/masterdata/categorytree.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using masterdata::buildCodeTree;
using masterdata::CodeRow;

// The tree of codes in list order, each node as "code" or "parent>code".
QStringList shape(const QStringList& codes, bool levels = true) {
  std::vector<CodeRow> rows;
  for (const QString& c : codes) rows.push_back({c, QStringLiteral("n")});
  const auto nodes = buildCodeTree(rows, levels);
  QStringList out;
  for (const auto& n : nodes) {
    // The key holds the code between two quotes, as in '0101', so dropping the first and last
    // character leaves the bare code.
    const QString code = n.key.mid(1, n.key.size() - 2);
    // A negative parent marks a top-level node. Two characters of the parent's key are its whole
    // code, since only two-character codes become parents: 0102 after 01 gives 01>0102.
    out << (n.parent < 0 ? code : nodes[static_cast<size_t>(n.parent)].key.mid(1, 2) + ">" + code);
  }
  return out;
}

struct Case {
  const char* what;
  QStringList codes;
  QStringList expected;
};

TEST(CodeTree, PlacesEachCodeByTheLastTwoCharacterCodeBeforeIt) {
  const Case cases[] = {
      {"two levels",
       {"01", "0101", "0102", "02", "0201", "03"},
       {"01", "01>0101", "01>0102", "02", "02>0201", "03"}},
      {"level-2 without its level 1", {"01", "0201"}, {"01", "0201"}},
      {"level-2 after another level 1", {"01", "02", "0102"}, {"01", "02", "0102"}},
      {"no two-character code", {"001", "002", "003"}, {"001", "002", "003"}},
      {"one character is never a parent", {"1", "11", "111"}, {"1", "11", "11>111"}},
      {"three characters before any root", {"011", "01", "012"}, {"011", "01", "01>012"}},
      {"no third level", {"01", "0101", "010101"}, {"01", "01>0101", "01>010101"}},
      {"blanks around codes", {" 01 ", " 0101"}, {"01", "01>0101"}},
  };
  for (const Case& c : cases) EXPECT_EQ(shape(c.codes), c.expected) << c.what;
}

TEST(CodeTree, FlatListHasOnlyTopLevelNodes) {
  EXPECT_EQ(shape({"01", "0101", "0102", "02"}, false), QStringList({"01", "0101", "0102", "02"}));
}

TEST(CodeTree, KeyAndTextCarryTheTrimmedCodeAndName) {
  const auto nodes = buildCodeTree({{QStringLiteral(" 0101 "), QStringLiteral(" 饮料 ")}}, true);
  ASSERT_EQ(nodes.size(), 1u);
  EXPECT_EQ(nodes[0].key, "'0101'");
  EXPECT_EQ(nodes[0].text, "(0101)饮料");
}

}  // namespace
