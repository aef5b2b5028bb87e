#pragma once
// The customer sales detail (客户销售明细): a tree of the customers of the sales slips beside a
// grid of the chosen customer's sales lines, one by one (detail) or totalled per sales method
// and product (summary), each result closed by a totals row. The filter panel, open with the
// window, narrows once (period, product code, category) everything the window shows after it;
// its 确定 lists every customer's lines. The grid prints page by page under the title and the
// chosen node's text.
#include <QWidget>
#include <optional>

#include "app/reports/customerdetail.h"
#include "app/reports/customersalesfilter.h"
#include "platform/db/conditions.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kv::forms {
class QueryFrame;
}

class Frmkflq : public QWidget {
  Q_OBJECT
 public:
  explicit Frmkflq(QWidget* parent = nullptr);

  reports::DetailMode mode() const { return mode_; }

  // 确定: takes the filter from the filled boxes, lists every customer's lines and hides the
  // panel for good. A date box that holds no date gives a message and runs nothing; a
  // database failure gives its message and leaves everything as it was (false).
  bool confirmFilter();
  // A click on a tree node: the root empties the grid; a customer becomes the one shown, in
  // the present mode, with its totals row. A database failure gives its message and leaves
  // the grid as it was (false).
  bool nodeClick(QTreeWidgetItem* node);
  // 统计/明细: the other mode, for the customer shown (without one, the empty grid).
  void toggleMode();
  // 打印: the grid page by page under the title and the chosen node's text.
  void print();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fillTree();
  void showEmptyGrid();
  void setMode(reports::DetailMode mode);  // and the toggle's caption, which offers the other
  bool showCustomer(bool clicked);

  kv::forms::QueryFrame* frame_ = nullptr;
  QWidget* picture1_ = nullptr;
  QTreeWidget* tree_ = nullptr;
  QLabel* label7_ = nullptr;
  QLabel* label4_ = nullptr;
  QPushButton* command6_ = nullptr;
  reports::CustomerSalesFilter filters_;

  reports::DetailMode mode_ = reports::DetailMode::Detail;
  kv::db::Conditions filter_;  // taken by 确定; none before
  bool confirmed_ = false;
  std::optional<reports::DetailCustomer> shown_;   // the customer whose lines the grid shows
  QTreeWidgetItem* currentBeforePress_ = nullptr;  // the chosen node when a mouse button went down
};
