/*
 * Clicking a tree node calls disp, which opens that category's products into data1_; the grid has
 * data1_ as its data source. Changing or deleting first moves data1_ to the record of the grid's
 * row, the product card works on the same data1_, and refresh reads it again afterwards. Tree
 * positions count from 1, with 0 for no category, while categories_ counts from 0. In picker mode
 * the chosen code and name go into the login state just before the dialog is accepted.
 */
#include "app/masterdata/frmxp.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <functional>

#include "app/masterdata/categorytreeview.h"
#include "app/masterdata/codelist.h"
#include "app/masterdata/frmpb.h"
#include "app/masterdata/frmxpadd.h"
#include "app/masterdata/products.h"
#include "app/shell/helpfile.h"
#include "app/shell/loginstate.h"
#include "platform/forms/datacontrol.h"
#include "platform/forms/dbgrid.h"
#include "platform/forms/indexedtoolbar.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/forms/twips.h"
#include "platform/printing/gridpageprint.h"
#include "platform/text/vb.h"

using kv::forms::kSystemTitle;
using kv::forms::named;
using kv::forms::ShowMsg;

namespace {

constexpr auto px = &kv::forms::twipsToPixels;

// The values are the toolbar's button numbers, counted from 1 in the order of the captions given
// to addStandardButtons, so a caption added or moved there needs the same change here.
enum Button { Print = 1, Preview, Add, Edit, Delete, Setup, Help, Exit };

// Prices are shown with two decimals, whatever the database holds.
class TwoDecimals : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QString displayText(const QVariant& value, const QLocale&) const override {
    return kv::text::Format2(kv::text::Val(value.toString()));
  }
};

}  // namespace

// mode_ is set first because buildControls reads it; buildTree comes last because it fills the
// tree and data control made there.
Frmxp::Frmxp(Mode mode, QWidget* parent) : QDialog(parent), mode_(mode) {
  setWindowTitle(QStringLiteral("商品信息管理"));
  buildControls();
  buildTree();
}

// Defined here, where CodeList is a complete type: the header only declares it, and unique_ptr
// needs the full type to destroy it.
Frmxp::~Frmxp() = default;

// The dialog is accepted through pick(), which stores the result first; closing the window gives
// Rejected and so false.
bool Frmxp::pickProduct(QWidget* parent) {
  Frmxp picker(Mode::Picker, parent);
  return picker.exec() == QDialog::Accepted;
}

void Frmxp::buildControls() {
  toolbar_ = new kv::forms::IndexedToolBar(QStringLiteral("Toolbar1"), this);
  toolbar_->setIconSize(QSize(20, 20));
  toolbar_->addStandardButtons(
      {{"打印"}, {"预览"}, {"增加"}, {"修改"}, {"删除"}, {"设置"}, {"帮助"}, {"退出"}});
  // Hidden rather than left out, so the buttons after them keep their numbers: 增加 stays 3 and 退出
  // stays 8.
  toolbar_->button(Preview)->setVisible(false);
  toolbar_->button(Setup)->setVisible(false);
  connect(toolbar_, &kv::forms::IndexedToolBar::buttonClick, this, &Frmxp::toolbarClick);

  auto* command1 = kv::forms::namedButton(this, "Command1", QStringLiteral("增加商品分类"));
  connect(command1, &QPushButton::clicked, this, &Frmxp::editCategories);

  auto* picture1 = named<QFrame>(this, QStringLiteral("Picture1"));
  picture1_ = picture1;
  picture1->setFrameShape(QFrame::StyledPanel);
  tree_ = named<masterdata::CategoryTreeView>(picture1, QStringLiteral("TreeV1"));
  tree_->setMinimumWidth(px(3000));
  connect(tree_, &masterdata::CategoryTreeView::nodeClicked, this,
          [this](int position) { disp(tree_->node(position)); });

  data1_ = named<kv::forms::DataControl>(this, QStringLiteral("Data1"));
  grid_ = named<kv::forms::DbGrid>(picture1, QStringLiteral("MSFlexGrid1"));
  grid_->setFixedRows(1);
  grid_->setFixedCols(0);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setDataSource(data1_);
  // One delegate serves both price columns. The grid is its parent because
  // setItemDelegateForColumn does not take ownership.
  auto* prices = new TwoDecimals(grid_);
  grid_->setItemDelegateForColumn(5, prices);
  grid_->setItemDelegateForColumn(6, prices);
  grid_->setMinimumSize(px(10800), px(5400));
  if (mode_ == Mode::Picker) {
    connect(grid_, &kv::forms::GridBase::dblClick, this, [this] {
      if (grid_->col() >= 2) pick();
    });
    connect(grid_, &kv::forms::GridBase::keyDown, this, [this](QKeyEvent* e) {
      if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Accepted so that the dialog does not also take Enter as a press of its default button.
        e->accept();
        pick();
      }
    });
  }

  auto* inner = new QHBoxLayout(picture1);
  inner->setContentsMargins(2, 2, 2, 2);
  inner->setSpacing(4);
  inner->addWidget(tree_);
  inner->addWidget(grid_, 1);

  auto* row = new QHBoxLayout;
  row->setContentsMargins(px(120), px(60), px(120), px(60));
  if (mode_ == Mode::Picker) {
    auto* label1 = named<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("商品编码查询"));
    row->addWidget(label1);
  }
  row->addStretch(1);
  row->addWidget(command1);

  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(0, 0, 0, 0);
  main->setSpacing(0);
  main->addWidget(toolbar_);
  main->addLayout(row);
  auto* body = new QVBoxLayout;
  body->setContentsMargins(px(60), 0, px(60), px(60));
  body->addWidget(picture1, 1);
  main->addLayout(body, 1);
}

// Also runs after the categories were edited, so it replaces categories_ and falls back to the
// first category. currentNode_ is zeroed before the empty check: without categories, refresh then
// has nothing to reread.
void Frmxp::buildTree() {
  categories_ = std::make_unique<masterdata::CodeList>(ls().maindb, masterdata::categoryKind());
  tree_->setNodes(categories_->tree());
  currentNode_ = 0;
  disptitle();
  if (tree_->nodeCount() == 0) {
    data1_->clearRecordset();
    return;
  }
  tree_->selectNode(1);
  disp(tree_->node(1));
}

void Frmxp::disptitle() {
  // The seven widths add up to 1600 + 3400 + 5 * 1100 = 10500; widening one means narrowing
  // another to keep the fit.
  grid_->setColWidth(0, 1600);
  grid_->setColWidth(1, 3400);
  // The other columns get a compact width of their own, so that all seven fit the window.
  for (int c = 2; c < 7; ++c) grid_->setColWidth(c, 1100);
}

// A position below 1 leaves the shown list alone. Otherwise position 3 selects entry 2 of
// categories_, which must happen before currentCode() is read for the query.
void Frmxp::disp(QTreeWidgetItem* node) {
  const int position = masterdata::CategoryTreeView::position(node);
  if (position < 1) return;
  categories_->setCurrent(position - 1);
  currentNode_ = position;
  data1_->setRecordset(masterdata::openProducts(*ls().maindb, categories_->currentCode()));
}

// Does nothing until a category is shown, since activation can come while there is no product list
// to read.
void Frmxp::refresh() {
  if (currentNode_ > 0 && data1_->hasRecordset()) data1_->refresh();
}

bool Frmxp::event(QEvent* e) {
  // Coming back to the window reads the list again: other windows may have changed it.
  if (e->type() == QEvent::WindowActivate) refresh();
  return QDialog::event(e);
}

void Frmxp::toolbarClick(int index) {
  // The picker goes on quietly past what fails; the list tells what failed. A delete reports
  // in both, since it either happens whole or not at all.
  auto run = [this](const std::function<void()>& action) {
    try {
      action();
    } catch (const kv::db::Error& e) {
      if (mode_ == Mode::List) ShowMsg(QStringLiteral("数据库操作错误！") + e.text(), kSystemTitle);
    }
  };
  switch (index) {
    case Print:
      printList();
      break;
    case Add:
      run([this] { addProduct(); });
      break;
    case Edit:
      run([this] { editProduct(); });
      break;
    case Delete:
      deleteProduct();
      break;
    case Help:
      shell::showHelpFile();
      break;
    case Exit:
      close();
      break;
    default:
      break;
  }
}

// The order matters: the recordset is asked for its count only once there is one.
bool Frmxp::hasProductRow() const {
  return data1_->hasRecordset() && data1_->recordset().recordCount() > 0;
}

// Products go into a category without subcategories, so a node with children is turned away. The
// list is read again however the card was closed, because it may have saved several products
// before that.
void Frmxp::addProduct() {
  if (tree_->nodeCount() == 0) {
    ShowMsg(QStringLiteral("请首先录入商品分类！"), kSystemTitle);
    return;
  }
  if (tree_->hasChildren(currentNode_)) {
    ShowMsg(QStringLiteral("请选择二级分类！"), kSystemTitle);
    return;
  }
  if (!data1_->hasRecordset()) return;
  Frmxpadd card(*data1_, this);
  // Tag must be set before exec, as the card reads it when it is first shown.
  card.Tag = QStringLiteral("A");
  card.selectCategory(categories_->currentCode());
  card.selectFirstUnit();
  card.exec();
  refresh();
}

void Frmxp::editProduct() {
  if (!hasProductRow()) return;
  // Grid row 1 is record 0 because of the heading row; max keeps row 0 from giving -1, so rows 0
  // and 1 both mean the first record, and row 4 means record 3.
  data1_->moveTo(std::max(grid_->row(), 1) - 1);
  const kv::db::Recordset& product = data1_->recordset();
  Frmxpadd card(*data1_, this);
  card.Tag = QStringLiteral("B");
  card.fillFrom(product);
  card.selectCategory(product.value(QStringLiteral("分类")).toString());
  card.exec();
  refresh();
}

void Frmxp::deleteProduct() {
  if (!hasProductRow()) return;
  data1_->moveTo(std::max(grid_->row(), 1) - 1);
  try {
    // The question to the user is passed in as a callback, so deleteProduct decides when to ask.
    // Outcomes other than Refused and Changed need no message.
    const auto outcome = masterdata::deleteProduct(
        *ls().maindb, data1_->recordset(),
        [](const QString& question) { return kv::forms::AskYesNoCancel(question, 2); });
    if (outcome == masterdata::DeleteOutcome::Refused)
      ShowMsg(QStringLiteral(" 此商品编码已开始使用，不能删除！"), QStringLiteral(" "));
    else if (outcome == masterdata::DeleteOutcome::Changed)
      ShowMsg(masterdata::kStockChangedText, kSystemTitle);
  } catch (const kv::db::Error& e) {
    ShowMsg(QStringLiteral("商品删除错误！没有删除任何数据。") + e.text(), kSystemTitle);
  }
  refresh();
}

void Frmxp::printList() {
  // The title over the list, in the grid's font, and the list where the panel stands.
  const QTreeWidgetItem* node = tree_->currentItem();
  // The current category's name goes between the brackets; with no current node they stay empty.
  const QString title =
      QStringLiteral(" 商品信息表(") + (node ? node->text(0) : QString()) + QStringLiteral(")");
  kv::print::GridPageLayout layout;
  layout.fontName = grid_->font().family();
  layout.texts = {{3200, 100, title, 14}};
  // The extra 200 twips push the list down to leave room for the title line.
  layout.gridAt = QPointF(kv::forms::GridBase::pixelsToTwips(picture1_->x()),
                          kv::forms::GridBase::pixelsToTwips(picture1_->y()) + 200);
  layout.jobName = title.trimmed();
  kv::print::PrintGridPages(*grid_, layout);
}

// The tree is rebuilt even if nothing was changed, so the selection returns to the first category.
void Frmxp::editCategories() {
  Frmpb::showModal(this);
  buildTree();
}

// Row 0 is the heading and cannot be picked. The results are taken from the grid's text and stored
// before accept(), because pickProduct's caller reads them as soon as exec ends.
void Frmxp::pick() {
  if (!hasProductRow()) return;
  const int row = grid_->row();
  if (row < 1) return;
  ls().selbm = grid_->textMatrix(row, 0);
  ls().selname = grid_->textMatrix(row, 1);
  accept();
}
