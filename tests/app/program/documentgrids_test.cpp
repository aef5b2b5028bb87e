// The number cells of every document grid: a quantity or price that is not wholly a number is
// refused where it is typed and again at the save, so no leading part of it is stored; and a
// list emptied by deleting its last document shows the totals of no lines.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "app/documents/documentstore.h"
#include "app/documents/documenttoolbar.h"
#include "app/purchase/frmjhd.h"
#include "app/sales/frmbj.h"
#include "app/sales/frmxsd.h"
#include "app/sales/gridslipkind.h"
#include "app/stockdocs/frmjhd1.h"
#include "app/stockdocs/frmjhd2.h"
#include "app/stockdocs/frmjhd3.h"
#include "app/stockdocs/stockkinds.h"
#include "platform/forms/codenamecombo.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/prompter.h"
#include "platform/text/vb.h"
#include "tests/app/documents/documentbuilder.h"
#include "tests/support/casenames.h"
#include "tests/support/shelltest.h"
#include "tests/support/windows.h"

// Texts in failure messages as text (defined beside the number boxes' test).
void PrintTo(const QString& s, std::ostream* os);
void PrintTo(const QStringList& l, std::ostream* os);

namespace {

using kv::forms::FlexGrid;

// A document window with its grid, editor and number columns.
struct GridWindow {
  const char* name;
  std::function<QWidget&()> open;
  const char* grid;
  const char* editor;
  int codeColumn;  // the column the line's product goes into
  int quantity;
  int price;
  const char* saveMessage;  // what the save says of a cell that is not a number
};

void PrintTo(const GridWindow& w, std::ostream* os) { *os << w.name; }

class DocumentGrids : public kv::test::ShellTest, public ::testing::WithParamInterface<GridWindow> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    db().execute("INSERT INTO warehouse (cwhcode, cwhname) VALUES ('01', '总仓'), ('02', '门店')");
    db().execute("INSERT INTO vendor (cvencode, cvenname) VALUES ('V1', '东方批发')");
    db().execute("INSERT INTO kf (kfbm, kfname) VALUES ('K1', '张三')");
    db().execute(
        "INSERT INTO xpml (xpbm, xpname, dw, sl, flag, jj, dj) VALUES "
        "('P002', '饼干', '包', 1, 0, 2.2, 3)");
    addUser("clerk", "pw", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    loginAs("clerk");
  }

 public:
  static kv::db::Database& db() { return *ls().maindb; }
  static FlexGrid* grid(QWidget& w, const char* name) { return w.findChild<FlexGrid*>(name); }
  static int rows(const char* table) {
    return db().scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table)).toInt();
  }
  // Every table a document of these windows writes, and the product's purchase price.
  static QString stored() {
    QStringList counts;
    for (const char* t : {"jhdk", "jhdk1", "csdk", "pddk", "tbdk", "xsdk", "bj", "bj1", "xpmxk"})
      counts << QString::number(rows(t));
    return counts.join(u',') + QStringLiteral("|") +
           db().scalar("SELECT jj FROM xpml WHERE xpbm = 'P002'").toString();
  }
};

// Types text into the current cell (first key on the grid, the rest in the box) and presses
// Enter.
void type(FlexGrid* g, QLineEdit* box, const QString& text) {
  QTest::keyClick(g, text.at(0).toLatin1());
  box->setText(text);
  QTest::keyClick(box, Qt::Key_Return);
  QApplication::processEvents();
}

// A new document in the window, its first line holding product P002: the window, its lines
// grid and the grid's box.
struct Entry {
  QWidget& w;
  FlexGrid* g;
  QLineEdit* box;
};
Entry newDocumentWithProduct(const GridWindow& win) {
  QWidget& w = win.open();
  kv::test::clickToolbarButton(w, documents::kCmdAdd);
  FlexGrid* g = DocumentGrids::grid(w, win.grid);
  auto* box = w.findChild<QLineEdit*>(win.editor);
  g->setFocus();
  g->setRow(1);
  g->setCol(win.codeColumn);
  type(g, box, "P002");
  return {w, g, box};
}

TEST_P(DocumentGrids, ACellThatIsNotWhollyANumberIsRefusedWhereItIsTyped) {
  const GridWindow& win = GetParam();
  QWidget& w = win.open();
  kv::test::clickToolbarButton(w, documents::kCmdAdd);
  FlexGrid* g = grid(w, win.grid);
  auto* box = w.findChild<QLineEdit*>(win.editor);
  const QString before = stored();
  g->setFocus();
  g->setRow(1);
  for (int col : {win.quantity, win.price}) {
    for (const char* text : {"abc", "12,5", "1e400"}) {
      SCOPED_TRACE(QStringLiteral("%1 in column %2").arg(text).arg(col).toStdString());
      g->setCol(col);
      const QString cell = g->textMatrix(1, col);
      prompter->boxes.clear();
      type(g, box, QString::fromLatin1(text));
      const QString message =
          QString::fromUtf8(QByteArray(text) == "1e400" ? "数字超出范围！" : "请输入正确的数字！");
      EXPECT_EQ(prompter->texts(), QStringList{message});
      // The box stays open on its cell with what was typed; the cell keeps its text.
      EXPECT_TRUE(box->isVisible());
      EXPECT_EQ(box->text(), text);
      EXPECT_EQ(g->textMatrix(1, col), cell);
      EXPECT_EQ(g->col(), col);
      // Leaving the cell another way is refused as well, back on the cell.
      prompter->boxes.clear();
      g->setCol(win.codeColumn);
      EXPECT_EQ(prompter->texts(), QStringList{message});
      EXPECT_EQ(g->col(), col);
      EXPECT_EQ(g->textMatrix(1, col), cell);
      // Cleared, the cell is left as blank.
      box->clear();
      prompter->boxes.clear();
      g->setCol(win.codeColumn);
      EXPECT_TRUE(prompter->texts().isEmpty());
      EXPECT_FALSE(box->isVisible());
      EXPECT_EQ(g->textMatrix(1, col), "");
      QApplication::processEvents();  // the grid slip's stock check of the blank quantity
      prompter->boxes.clear();
    }
  }
  // A number written in full is taken.
  g->setCol(win.price);
  type(g, box, " 12.5 ");
  EXPECT_EQ(g->textMatrix(1, win.price), " 12.5 ");
  EXPECT_TRUE(prompter->texts().isEmpty());
  EXPECT_EQ(stored(), before);
}

// The document windows' toolbar takes in the cell still open in its box (the quotation's takes
// none).
class OpenCellGrids : public DocumentGrids {};

// A refused number still open in its box stops 保存 with the refusal; 放弃 gives the document
// up without one.
TEST_P(OpenCellGrids, AnOpenCellThatIsNotANumberStopsTheSaveButNotTheGivingUp) {
  const GridWindow& win = GetParam();
  auto [w, g, box] = newDocumentWithProduct(win);
  const QString before = stored();
  g->setCol(win.quantity);
  QTest::keyClick(g, 'a');
  box->setText("abc");  // left open
  prompter->boxes.clear();
  kv::test::clickToolbarButton(w, documents::kCmdSave);
  EXPECT_EQ(prompter->texts(), QStringList{"请输入正确的数字！"});
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(stored(), before);
  prompter->boxes.clear();
  kv::test::clickToolbarButton(w, documents::kCmdCancel);  // nothing listed: the window closes
  EXPECT_TRUE(prompter->texts().isEmpty());
  EXPECT_EQ(stored(), before);
}

TEST_P(DocumentGrids, ACellThatIsNotWhollyANumberIsRefusedAtTheSave) {
  const GridWindow& win = GetParam();
  auto [w, g, box] = newDocumentWithProduct(win);
  // The header passes its own checks, which come first.
  for (auto* list : w.findChildren<kv::forms::CodeNameCombo*>()) list->setCurrentIndex(0);
  const QString before = stored();
  for (int col : {win.quantity, win.price}) {
    for (const char* text : {"abc", "12,5"}) {
      SCOPED_TRACE(QStringLiteral("%1 in column %2").arg(text).arg(col).toStdString());
      const QString cell = g->textMatrix(1, col);
      g->setTextMatrix(1, col, QString::fromLatin1(text));  // not through the box
      g->setCol(win.codeColumn);
      prompter->boxes.clear();
      kv::test::clickToolbarButton(w, documents::kCmdSave);
      EXPECT_EQ(prompter->texts(), QStringList{QString::fromUtf8(win.saveMessage)});
      // The document windows put the cursor on the cell refused; the quotation names none.
      if (win.codeColumn != 0) {
        EXPECT_EQ(g->col(), col);
      }
      EXPECT_TRUE(kv::test::toolbarButton(w, documents::kCmdSave)->isEnabled());
      EXPECT_EQ(stored(), before);
      g->setTextMatrix(1, col, cell);
    }
  }
}

// The totals row (quantity and amount) of a window's grid, as shown.
QString totalsShown(QWidget& w) {
  FlexGrid* t = DocumentGrids::grid(w, "MSFGd2");
  return t->textMatrix(0, 4) + QStringLiteral("|") + t->textMatrix(0, 6);
}

// A list whose last document is deleted shows no lines, and the totals of no lines.
TEST_F(DocumentGrids, AnEmptiedListShowsTheTotalsOfNoLines) {
  const struct {
    const char* name;
    const documents::DocumentKind& kind;
    std::function<QWidget&()> open;
  } cases[] = {
      {"stocktaking", stockdocs::stocktakingKind(),
       []() -> QWidget& { return kv::test::openDefault<Frmjhd2>(); }},
      {"transfer", stockdocs::transferKind(),
       []() -> QWidget& { return kv::test::openDefault<Frmjhd3>(); }},
      {"grid slip", sales::gridSlipKind(),
       []() -> QWidget& { return kv::test::openDefault<Frmxsd>(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<documents::DocumentLine> lines = {
        kv::test::documentLine("P002", "饼干", "", 3, 2)};
    const documents::DocumentHeader h = kv::test::documentHeader(ls().workdate)
                                            .warehouse("01", "总仓")
                                            .issuingWarehouse("01", "总仓")
                                            .customer("张三")
                                            .totalOf(lines);
    ASSERT_TRUE(documents::DocumentStore(db(), c.kind).saveNew(h, lines).ok());
    QWidget& w = c.open();
    ASSERT_EQ(grid(w, "MSFGd1")->textMatrix(1, 1), "P002");
    const QString shownTotals = totalsShown(w);
    EXPECT_EQ(kv::text::Val(shownTotals.section(u'|', 0, 0)), 3) << shownTotals.toStdString();

    prompter->answers.push_back(kv::forms::AnsYes);
    kv::test::clickToolbarButton(w, documents::kCmdDelete);
    EXPECT_EQ(grid(w, "MSFGd1")->textMatrix(1, 1), "");
    const QString empty = totalsShown(w);
    EXPECT_EQ(empty.section(u'|', 0, 0).toDouble(), 0) << empty.toStdString();
    EXPECT_EQ(empty.section(u'|', 1, 1).toDouble(), 0) << empty.toStdString();
    EXPECT_FALSE(empty.section(u'|', 0, 0).isEmpty());
    w.close();
    QApplication::processEvents();
  }
}

// 增加 totals what is shown, so that a quotation without lines is refused for what it is.
TEST_F(DocumentGrids, AQuotationWithoutLinesIsRefusedAsSuch) {
  Frmbj& w = kv::test::openDefault<Frmbj>();
  kv::test::clickToolbarButton(w, documents::kCmdAdd);
  EXPECT_EQ(grid(w, "MSFGd2")->textMatrix(0, 4), "0.00");
  kv::test::clickToolbarButton(w, documents::kCmdSave);
  EXPECT_EQ(prompter->texts(), QStringList{"报价单没有商品明细，不能保存！"});
  EXPECT_EQ(rows("bj"), 0);
  EXPECT_TRUE(kv::test::toolbarButton(w, documents::kCmdSave)->isEnabled());
}

const GridWindow kPurchaseReceipt{"PurchaseReceipt",
                                  []() -> QWidget& { return kv::test::openDefault<Frmjhd>(); },
                                  "MSFGd1",
                                  "Text4",
                                  1,
                                  4,
                                  5,
                                  "请输入正确的数字！"};
const GridWindow kOpeningStock{"OpeningStock",
                               []() -> QWidget& { return kv::test::openDefault<Frmjhd1>(); },
                               "MSFGd1",
                               "Text4",
                               1,
                               4,
                               5,
                               "请输入正确的数字！"};
const GridWindow kStocktaking{"Stocktaking",
                              []() -> QWidget& { return kv::test::openDefault<Frmjhd2>(); },
                              "MSFGd1",
                              "Text4",
                              1,
                              4,
                              5,
                              "请输入正确的数字！"};
const GridWindow kTransfer{
    "Transfer", []() -> QWidget& { return kv::test::openDefault<Frmjhd3>(); },
    "MSFGd1",   "Text4",
    1,          4,
    5,          "请输入正确的数字！"};
const GridWindow kGridSlip{"GridSlip", []() -> QWidget& { return kv::test::openDefault<Frmxsd>(); },
                           "MSFGd1",   "Text4",
                           1,          4,
                           5,          "请输入正确的数字！"};
const GridWindow kQuotation{"Quotation",
                            []() -> QWidget& { return kv::test::openDefault<Frmbj>(); },
                            "MSFlexGrid1",
                            "Text3",
                            0,
                            2,
                            3,
                            "商品的数量、单价或金额不是数字，不能保存！"};

INSTANTIATE_TEST_SUITE_P(Windows, DocumentGrids,
                         ::testing::Values(kPurchaseReceipt, kOpeningStock, kStocktaking, kTransfer,
                                           kGridSlip, kQuotation),
                         kv::test::CaseName());
INSTANTIATE_TEST_SUITE_P(Windows, OpenCellGrids,
                         ::testing::Values(kPurchaseReceipt, kOpeningStock, kStocktaking, kTransfer,
                                           kGridSlip),
                         kv::test::CaseName());

}  // namespace
