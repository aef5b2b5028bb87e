#pragma once
// The customer sales statistics (客户销售统计): the quantity and amount of the sales lines of a
// period per customer, sales method and product, by customer and product code, with a totals
// row and the criteria in one line above the grid. One query per opening: after 确定 the
// filter panel stays hidden. The controls keep their proportions when the window is resized.
// A long result shows its first rows at once; the grid reads the others as it is scrolled and
// while the window waits, and the totals row comes once it has read them all.
#include <QWidget>

#include "app/reports/customersalesfilter.h"

class QLabel;

namespace kv::forms {
class QueryFrame;
}

class Frmkftj : public QWidget {
  Q_OBJECT
 public:
  explicit Frmkftj(QWidget* parent = nullptr);

  // 确定: the criteria line, the totalled rows and the panel hidden. A date box that holds no
  // date (or a database failure) gives a message and keeps the panel (false).
  bool runQuery();
  // 打印: the grid page by page under the title and the criteria line.
  void print();

 private:
  kv::forms::QueryFrame* frame_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label7_ = nullptr;
  reports::CustomerSalesFilter filters_;
};
