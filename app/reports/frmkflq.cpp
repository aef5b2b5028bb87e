/*
 * Lists sales lines beside a tree of customers: one customer's lines or summary, or the lines of
 * all customers once the panel is confirmed. A tree choice or a toggle runs one query from the
 * confirmed conditions, the customer shown and the mode. When a query fails, these three stay or
 * go back to what they were before it, and the tree returns to its former node. Selections made by
 * the code itself block the tree's signals, so that they start no query.
 */
#include "app/reports/frmkflq.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>

#include "app/reports/reportgrid.h"
#include "app/reports/reportprint.h"
#include "app/shell/loginstate.h"
#include "platform/forms/dbgrid.h"
#include "platform/forms/enterfilter.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/queryframe.h"
#include "platform/forms/twips.h"
#include "platform/text/vb.h"

using reports::DetailMode;

namespace {

constexpr auto px = &kv::forms::twipsToPixels;

const QString kRootKey = QStringLiteral("客户");
// Name and padded flag are stored on the node, so that nodeClick() can rebuild the DetailCustomer
// without reading the database.
constexpr int kNameRole = Qt::UserRole;
constexpr int kPaddedRole = Qt::UserRole + 1;

// The mode is the caption of the toggle: it offers the other one.
const QString kOffersSummary = QStringLiteral("统计");
const QString kOffersDetail = QStringLiteral("明细");

}  // namespace

Frmkflq::Frmkflq(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Frmkflq"));
  setWindowTitle(QStringLiteral("客户销售明细"));
  resize(px(11835), px(8700));
  setWindowState(Qt::WindowMaximized);

  label7_ = reports::reportTitle(this, QStringLiteral("Label7"), QStringLiteral("客户销售明细"),
                                 5220, 180);
  // Never shown: its place is where the printout puts the chosen node's text.
  label4_ = kv::forms::namedLabel(this, QStringLiteral("Label4"), QString());
  label4_->setGeometry(px(150), px(510), px(4000), px(255));
  label4_->hide();
  QPushButton* command7 = kv::forms::namedButton(this, "Command7", QStringLiteral("&P 打印"));
  command7->setGeometry(px(150), px(150), px(1100), px(400));
  connect(command7, &QPushButton::clicked, this, &Frmkflq::print);
  command6_ = kv::forms::namedButton(this, "Command6", kOffersSummary);
  command6_->setGeometry(px(10560), px(150), px(1100), px(400));
  connect(command6_, &QPushButton::clicked, this, &Frmkflq::toggleMode);

  picture1_ = kv::forms::named<QWidget>(this, QStringLiteral("Picture1"));
  picture1_->setGeometry(px(30), px(810), px(11775), px(7755));
  tree_ = kv::forms::named<QTreeWidget>(picture1_, QStringLiteral("TreeView1"));
  tree_->setHeaderHidden(true);
  tree_->setGeometry(0, 0, px(4185), px(7755));
  frame_ = new kv::forms::QueryFrame(picture1_, "Picture2", true);
  // The grid starts where the tree ends and takes the rest of picture1_: 11775 less 4185 is 7590
  // twips.
  frame_->grid()->setGeometry(px(4185), 0, px(11775 - 4185), px(7755));
  reports::useReportFont(*frame_);

  QWidget* panel = frame_->panel();
  auto* g = new QGridLayout(panel);
  g->setContentsMargins(12, 12, 12, 12);
  g->setVerticalSpacing(8);
  filters_ =
      reports::buildCustomerSalesFilter(*frame_, g, 0, this, QStringLiteral("Label2"), false);
  connect(filters_.confirm, &QPushButton::clicked, this, [this] { confirmFilter(); });
  using F = reports::CustomerSalesFilter;
  // The boxes in the order Enter and Tab walk through them. The panel is built without a brand, so
  // text1[Brand] has no box and must not be listed here.
  QWidget* boxes[4] = {filters_.text1[F::Start], filters_.text1[F::End], filters_.text1[F::Product],
                       filters_.combo1[F::Category]};
  kv::forms::installEnterMovesOn({boxes[0], boxes[1], boxes[2], boxes[3]});
  for (int i = 0; i < 3; ++i) setTabOrder(boxes[i], boxes[i + 1]);
  setTabOrder(boxes[3], filters_.confirm);
  const QSize hint = panel->sizeHint();
  panel->setGeometry(px(2730), px(1620), std::max(px(4455), hint.width()),
                     std::max(px(3405), hint.height()));

  // The tree is filled before its signals are connected, so filling it runs no query.
  fillTree();
  showEmptyGrid();
  panel->show();
  panel->raise();
  connect(tree_, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
            // No node and the root also give true, so only a failed customer query goes on to the
            // lines below.
            if (nodeClick(current)) return;
            // The grid still shows the node chosen before.
            const QSignalBlocker quiet(tree_);
            tree_->setCurrentItem(previous);
          });
  // A click on the node already chosen runs its query again (a new choice ran it above).
  tree_->viewport()->installEventFilter(this);
  connect(tree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) {
    // With A current, pressing B notes A and the change of node queries B; the click on B then
    // differs from A and does nothing. A second press notes B, so the click runs B again.
    if (node == currentBeforePress_) nodeClick(node);
  });
  boxes[0]->setFocus();
}

// Mouse presses reach the viewport, and the filter sees them before the tree moves its current
// item. The event is passed on, so the tree still handles it.
bool Frmkflq::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tree_->viewport() && event->type() == QEvent::MouseButtonPress)
    currentBeforePress_ = tree_->currentItem();
  return QWidget::eventFilter(watched, event);
}

// Builds exactly two levels, and nodeClick() relies on that: the root has no parent, and a
// customer has one but no children.
void Frmkflq::fillTree() {
  QStyle* style = QApplication::style();
  auto* root = new QTreeWidgetItem(tree_, {kRootKey});
  root->setIcon(0, style->standardIcon(QStyle::SP_DirIcon));
  const QIcon customerIcon = style->standardIcon(QStyle::SP_FileIcon);
  for (const reports::DetailCustomer& c : reports::detailCustomers(*ls().maindb)) {
    auto* node = new QTreeWidgetItem(root, {c.name});
    node->setIcon(0, customerIcon);
    node->setData(0, kNameRole, c.name);
    node->setData(0, kPaddedRole, c.padded);
  }
  root->setExpanded(true);
}

// The same seven columns in either mode, with one width for each.
void Frmkflq::showEmptyGrid() {
  reports::showEmptyGrid(*frame_,
                         "select null as 日期, null as 销售方式, null as 商品编码, "
                         "null as 商品名称, null as 数量, null as 单价, null as 金额",
                         {1100, 900, 1100, 3000, 800, 1000, 1200});
}

// Runs the new conditions first and takes them into filter_ only when the rows are shown. After a
// refused box or a failed query, clicks in the tree go on using the former conditions.
bool Frmkflq::confirmFilter() {
  std::optional<kv::db::Conditions> c = frame_->conditions();
  if (!c) return false;
  if (!frame_->showQuery(
          [&] {
            kv::db::Recordset rs = reports::allSalesLines(*ls().maindb, *c);
            reports::plainColumns(*frame_);  // no totals row
            return rs;
          },
          reports::detailWidths(DetailMode::Detail), QStringLiteral("错误信息")))
    return false;
  filter_ = std::move(*c);
  // From now on showCustomer() no longer brings the panel back.
  confirmed_ = true;
  // Every customer's lines: none of them is the one shown.
  shown_.reset();
  // Clearing the current node quietly also makes the next click on a customer a change, so it runs
  // a query even for the one chosen before.
  const QSignalBlocker quiet(tree_);
  tree_->setCurrentItem(nullptr);
  return true;
}

bool Frmkflq::nodeClick(QTreeWidgetItem* node) {
  if (!node) return true;
  // The test for a parent matters when there are no customers: the root then has no children and
  // would pass for a customer.
  if (node->childCount() > 0 || !node->parent()) {
    shown_.reset();
    showEmptyGrid();
    return true;
  }
  // showCustomer() reads shown_, so the new customer has to be set before the call; the former one
  // is held here for a query that fails.
  const std::optional<reports::DetailCustomer> before = shown_;
  shown_ = reports::DetailCustomer{node->data(0, kNameRole).toString(),
                                   node->data(0, kPaddedRole).toBool()};
  if (showCustomer(true)) return true;
  shown_ = before;
  return false;
}

// The mode changes before the query because showCustomer() reads it. With no customer shown there
// is nothing to ask for: the grid is emptied and the new mode stays for the next click.
void Frmkflq::toggleMode() {
  const DetailMode before = mode_;
  setMode(before == DetailMode::Detail ? DetailMode::Summary : DetailMode::Detail);
  if (!shown_) {
    showEmptyGrid();
    return;
  }
  // A query that failed leaves the grid with the other mode's result.
  if (!showCustomer(false)) setMode(before);
}

void Frmkflq::setMode(DetailMode mode) {
  mode_ = mode;
  command6_->setText(mode == DetailMode::Summary ? kOffersDetail : kOffersSummary);
}

// Needs shown_ to be set, as it is read without a test. clicked affects only how the totals are
// written, not which rows are read.
bool Frmkflq::showCustomer(bool clicked) {
  const bool treeHadFocus = tree_->hasFocus();
  // A click in detail mode gives its totals with two decimals; a summary, or a result the
  // toggle brought, as plain figures (15, 1234.5).
  using Text = kv::forms::QueryFrame::TotalsText;
  const Text totals = clicked && mode_ == DetailMode::Detail ? Text::Fixed : Text::Plain;
  const bool shown = frame_->showQuery(
      [&] {
        kv::db::Recordset rs = reports::customerSalesLines(*ls().maindb, filter_, *shown_, mode_);
        // Columns and totals are set after the read, so a read that throws leaves them as they
        // were.
        reports::plainColumns(*frame_);
        frame_->setTotals(reports::detailSummed(mode_), totals);
        return rs;
      },
      reports::detailWidths(mode_), QStringLiteral("错误信息"));
  // Until a filter has been confirmed, the panel comes back after each customer query, failed or
  // not.
  if (!confirmed_) frame_->showPanel();
  // Gives the tree back the focus it had at the start, so the arrow keys go on moving from
  // customer to customer.
  if (treeHadFocus) tree_->setFocus();
  return shown;
}

// The grid's place counts from picture1_ and those of the labels from the window, so picture1_'s
// own position is passed along. With no current node, as after a confirmed filter, the text is
// empty.
void Frmkflq::print() {
  const QTreeWidgetItem* node = tree_->currentItem();
  reports::printReport(*frame_->grid(), *label7_, label4_->pos(), node ? node->text(0) : QString(),
                       picture1_->pos());
}
