/*
 * Builds the stock query window and runs its list. The query button turns the panel's category,
 * code, name and brand into kept conditions, while the warehouse and the unit are read from their
 * controls at each run, so the package box can list again without reading the other boxes. Both
 * paths end in one function that replaces the grid's recordset and puts the current row back. A
 * picked row opens the product's ledger, and printing takes its page layout from the places of the
 * controls.
 */
#include "app/reports/frmkclq.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "app/masterdata/frmxp.h"
#include "app/masterdata/listpickers.h"
#include "app/reports/frmkcmx.h"
#include "app/reports/reportcontrols.h"
#include "app/shell/helpfile.h"
#include "app/shell/loginstate.h"
#include "platform/db/error.h"
#include "platform/db/query.h"
#include "platform/forms/codenamecombo.h"
#include "platform/forms/dbgrid.h"
#include "platform/forms/dialogbuttons.h"
#include "platform/forms/documentfont.h"
#include "platform/forms/gridbase.h"
#include "platform/forms/indexedtoolbar.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/forms/queryframe.h"
#include "platform/forms/twips.h"
#include "platform/printing/gridpageprint.h"
#include "platform/text/vb.h"

using kv::text::Trim;

namespace {

constexpr auto px = &kv::forms::twipsToPixels;
// The page layout counts in twips and the widgets in pixels, so print() turns each position back
// with this.
double twips(int pixels) { return kv::forms::GridBase::pixelsToTwips(pixels); }

// Widths of columns 0 to 4, 分类 to 单价. The constructor's loop runs over this list, so the columns
// after them get no width there.
const QList<int> kWidths = {800, 1200, 3400, 600, 1000};

}  // namespace

Frmkclq::Frmkclq(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Frmkclq"));
  setWindowTitle(QStringLiteral("库存查询--------Tamsworth软件工作室"));

  kv::forms::IndexedToolBar* toolbar = reports::addReportToolbar(this);
  // The numbers are the indexes the toolbar gives its buttons; an index without a branch here does
  // nothing.
  connect(toolbar, &kv::forms::IndexedToolBar::buttonClick, this, [this](int index) {
    if (index == 1) print();
    if (index == 12) shell::showHelpFile();
    if (index == 13) close();
    if (index == 16) frame_->showPanel();
  });
  toolbar->setGeometry(0, 0, px(11000), toolbar->sizeHint().height());
  // The places below are written for a toolbar of 555 twips. A taller one moves everything down by
  // the difference, a lower one by nothing: where px(555) is 37, a toolbar of 45 pixels gives 8.
  // print() takes the same amount off again.
  down_ = std::max(0, toolbar->height() - px(555));
  const int down = down_;

  label1_ = kv::forms::namedLabel(this, QStringLiteral("Label1"), QStringLiteral("库存查询"));
  label1_->setFont(kv::forms::documentFont(label1_->font(), 14.25, true));
  label1_->setGeometry(px(4500), px(660) + down, px(2400), px(400));
  check1_ = kv::forms::named<QCheckBox>(this, QStringLiteral("Check1"));
  check1_->setText(QStringLiteral("按件查询"));
  check1_->setGeometry(px(9000), px(720) + down, px(1600), px(300));
  // Qt sends clicked for the user's click but not for setChecked, so setting the box from code
  // lists nothing.
  connect(check1_, &QCheckBox::clicked, this, [this] { requery(); });
  label6_ = kv::forms::namedLabel(this, QStringLiteral("Label6"), QString());
  label6_->setGeometry(px(240), px(1140) + down, px(8400), px(300));

  frame_ = new kv::forms::QueryFrame(this, "Picture2", true);
  kv::forms::DbGrid* grid = frame_->grid();
  grid->setGeometry(px(120), px(1500) + down, px(10760), px(5400));
  grid->setColFormat(4, kv::forms::DbGrid::ColFormat::Figure);
  grid->setColFormat(5, kv::forms::DbGrid::ColFormat::Figure);
  connect(frame_, &kv::forms::QueryFrame::picked, this, &Frmkclq::openLedger);
  QWidget* panel = frame_->panel();

  label2_ = kv::forms::namedLabel(panel, QStringLiteral("Label2"), QStringLiteral("仓库："));
  label5_ = kv::forms::namedLabel(panel, QStringLiteral("Label5"), QStringLiteral("分类："));
  QLabel* label3 =
      kv::forms::namedLabel(panel, QStringLiteral("Label3"), QStringLiteral("商品编号："));
  QLabel* label4 =
      kv::forms::namedLabel(panel, QStringLiteral("Label4"), QStringLiteral("商品名称："));
  QLabel* label7 = kv::forms::namedLabel(panel, QStringLiteral("Label7"), QStringLiteral("品牌："));
  combo1_ = kv::forms::named<kv::forms::CodeNameCombo>(panel, QStringLiteral("Combo1"));
  combo1_->setEditable(false);  // always one of its entries, so a double click knows it
  combo2_ = kv::forms::named<kv::forms::CodeNameCombo>(panel, QStringLiteral("Combo2"));
  text1_ = kv::forms::named<QLineEdit>(panel, QStringLiteral("Text1"));
  text2_ = kv::forms::named<QLineEdit>(panel, QStringLiteral("Text2"));
  text3_ = kv::forms::named<QLineEdit>(panel, QStringLiteral("Text3"));
  for (QWidget* box : {static_cast<QWidget*>(combo1_), static_cast<QWidget*>(combo2_),
                       static_cast<QWidget*>(text1_), static_cast<QWidget*>(text2_),
                       static_cast<QWidget*>(text3_)})
    box->setMinimumWidth(px(2400));
  QPushButton* command3 = kv::forms::namedButton(panel, "Command3", QStringLiteral(">>"));
  QPushButton* command4 = kv::forms::namedButton(panel, "Command4", QStringLiteral(">>"));
  for (QPushButton* b : {command3, command4})
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral(">>")) + 18);
  connect(command3, &QPushButton::clicked, this, &Frmkclq::pickProduct);
  connect(command4, &QPushButton::clicked, this, &Frmkclq::pickBrand);
  QPushButton* command1 = kv::forms::namedButton(panel, "Command1", QStringLiteral("查询"));
  QPushButton* command2 = kv::forms::namedButton(panel, "Command2", QStringLiteral("取消"));
  connect(command1, &QPushButton::clicked, this, [this] { runQuery(); });
  connect(command2, &QPushButton::clicked, panel, &QWidget::hide);

  auto* g = new QGridLayout(panel);
  g->setContentsMargins(16, 14, 16, 14);
  g->setVerticalSpacing(8);
  const std::pair<QLabel*, QWidget*> rows[] = {
      {label2_, combo1_}, {label5_, combo2_}, {label3, text1_}, {label4, text2_}, {label7, text3_}};
  int row = 0;
  for (const auto& [label, box] : rows) {
    g->addWidget(label, row, 0);
    g->addWidget(box, row, 1);
    ++row;
  }
  g->addWidget(command3, 2, 2);
  g->addWidget(command4, 4, 2);
  g->addLayout(kv::forms::centredPair(command1, command2), row, 0, 1, 3);
  g->setColumnStretch(1, 1);
  // Asked for once the layout holds all its controls, so that the panel is at least 4800 twips
  // wide and grows when the font needs more.
  const QSize hint = panel->sizeHint();
  panel->setGeometry(px(3000), px(1800) + down, std::max(px(4800), hint.width()), hint.height());
  resize(px(11000), px(7050) + down);

  // The warehouses and categories as the tables give them; "总库" stands for all warehouses.
  combo1_->addEntry(QString(), QStringLiteral("总库"));
  for (kv::db::Query q(*ls().maindb, QStringLiteral("SELECT cwhcode, cwhname FROM warehouse"));
       q.next();)
    combo1_->addEntry(q.text(0), q.text(1));
  // Starts on 总库. list() and openLedger() go by the entry's index, so this entry has to stay the
  // first.
  combo1_->setCurrentIndex(0);
  for (kv::db::Query q(*ls().maindb, QStringLiteral("SELECT pbbm, pbname FROM pb")); q.next();)
    combo2_->addEntry(q.text(0), Trim(q.text(1)));
  // The category starts without a choice, because runQuery() would filter by whatever text stood
  // in the box.
  combo2_->clearChoice();

  // The empty grid: the captions only.
  frame_->data()->setRecordset(ls().maindb->openRecordset(QStringLiteral(
      "SELECT null AS 分类, null AS 商品编码, null AS 商品名称, null AS 单位, null AS 单价, "
      "null AS 库存量, null AS 库存额 WHERE 0")));
  for (int c = 0; c < kWidths.size(); ++c) grid->setColWidth(c, kWidths.at(c));
  // The panel lies over the grid, so it is raised above it once shown.
  panel->show();
  panel->raise();
}

// Collects the boxes in a new StockFilter, so a box emptied since the last run leaves no old
// condition behind. A refused category returns before kept_ changes. When the database fails,
// kept_ already holds the new conditions and the panel stays open for another try.
bool Frmkclq::runQuery() {
  reports::StockFilter f;
  if (!Trim(combo2_->currentText()).isEmpty()) {
    // found, and not an empty code, decides whether the text belongs to an entry.
    bool found = false;
    const QString code = combo2_->chosenCode(&found);
    if (!found) {
      kv::forms::ShowMsg(QStringLiteral("请从列表中选择分类！"), kv::forms::kSystemTitle);
      combo2_->setFocus();
      return false;
    }
    f.category = code;
  }
  f.codePrefix = Trim(text1_->text());
  f.name = Trim(text2_->text());
  f.brand = Trim(text3_->text());
  kept_ = f;
  if (!list(true)) return false;
  frame_->panel()->hide();
  return true;
}

// The argument decides whether the criteria line is written again: clearing the box rewrites it,
// ticking it leaves the line as it is.
bool Frmkclq::requery() { return list(!check1_->isChecked()); }

// Runs kept_ for the warehouse and unit now chosen. Entry 0 and no choice at all (index -1) both
// pass an empty code, which stands for all warehouses. On a database error the message is shown
// and neither the row nor the criteria line is touched.
bool Frmkclq::list(bool echoCriteria) {
  kv::forms::DbGrid* grid = frame_->grid();
  // Noted before the recordset is replaced, since that may move the current row.
  const int r = grid->row();
  const int w = combo1_->currentIndex();
  try {
    frame_->data()->setRecordset(reports::openStockList(
        *ls().maindb, kept_, w > 0 ? combo1_->codeAt(w) : QString(),
        check1_->isChecked() ? reports::StockUnit::Package : reports::StockUnit::Base));
  } catch (const kv::db::Error& e) {
    kv::forms::ShowMsg(e.text(), kv::forms::kSystemTitle);
    return false;
  }
  // The place is kept by row number, not by product. Row 0 holds the captions, so it is not
  // restored. With row 12 current, a new grid of 20 rows goes back to row 12 and scrolls it to the
  // top, while one of 10 rows stays where the new recordset put it.
  if (r >= 1 && r < grid->rows()) {
    grid->setFocus();
    grid->setRow(r);
    grid->setTopRow(r);
  }
  if (echoCriteria) label6_->setText(criteria());
  return true;
}

// Takes the captions from the labels, so their wording stands in one place. With 总库 and no
// category it gives "仓库：  总库", ten blanks and "分类：  ".
QString Frmkclq::criteria() const {
  return label2_->text() + QStringLiteral("  ") + combo1_->currentText() + QString(10, ' ') +
         label5_->text() + QStringLiteral("  ") + combo2_->currentText();
}

// Only a row below the captions counts, and its column 1 is the product code. All warehouses are
// passed as nullopt here, where list() passes an empty code.
void Frmkclq::openLedger() {
  kv::forms::DbGrid* grid = frame_->grid();
  if (!frame_->hasRows() || grid->row() < grid->fixedRows()) return;
  const int w = combo1_->currentIndex();
  showStockLedger(grid->textMatrix(grid->row(), 1),
                  w > 0 ? std::optional<QString>(combo1_->codeAt(w)) : std::nullopt,
                  combo1_->currentText());
}

// The picker hands its choice over through the shared ls().selbm, which is therefore read right
// after the call, before another picker can write to it.
void Frmkclq::pickProduct() {
  Frmxp::pickProduct(this);
  text1_->setText(ls().selbm);
}

// The choice comes back in ls().selname. After a database error the function returns first, so the
// box keeps its text.
void Frmkclq::pickBrand() {
  try {
    ShowList(masterdata::kBrandListSql, masterdata::kBrandListCaption, {}, this);
  } catch (const kv::db::Error& e) {
    kv::forms::ShowMsg(e.text(), kv::forms::kSystemTitle);
    return;
  }
  text3_->setText(ls().selname);
}

// Taking down_ off the heights makes the page independent of the toolbar: the title, placed at
// px(660) + down, prints at about 660 twips whatever the toolbar's height.
void Frmkclq::print() {
  kv::print::GridPageLayout layout;
  layout.fontName = label1_->font().family();
  layout.texts = {{twips(label1_->x()), twips(label1_->y() - down_), label1_->text(),
                   label1_->font().pointSizeF()},
                  {twips(label6_->x()), twips(label6_->y() - down_), criteria(), 0}};
  layout.gridAt = QPointF(twips(frame_->grid()->x()), twips(frame_->grid()->y() - down_));
  layout.jobName = label1_->text();
  kv::print::PrintGridPages(*frame_->grid(), layout);
}
