#pragma once
// The sales ranking (销售排行榜): the quantity and amount of the sales lines of a period per
// customer, category, product or brand, largest amount first (brands by name), with a totals
// row and the criteria in one line above the grid. 销售统计 brings the filter panel back for a
// new query; the grid prints page by page under the title and the criteria line.
#include <QWidget>

#include "app/reports/customersalesfilter.h"

class QLabel;
class QRadioButton;

namespace kv::forms {
class QueryFrame;
}

class Frmkftj1 : public QWidget {
  Q_OBJECT
 public:
  explicit Frmkftj1(QWidget* parent = nullptr);

  // Sets the grouping's option (reports::RankingBy).
  void choose(int grouping);
  int grouping() const;

  // 确定: the criteria line, the ranked groups with their totals row, the panel hidden. A date
  // box that holds no date (or a database failure) gives a message and keeps the panel (false).
  bool runQuery();
  // 销售统计: the panel again over the emptied grid; the boxes keep their texts.
  void newQuery();
  // 打印: the grid page by page under the title and the criteria line.
  void print();

 private:
  void showEmptyGrid();

  kv::forms::QueryFrame* frame_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label7_ = nullptr;
  reports::CustomerSalesFilter filters_;
  QRadioButton* option1_[4] = {};
};
