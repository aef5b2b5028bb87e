#pragma once
// The sales statistics (商品销售统计): the sales lines of a period totalled by product,
// category, customer, sales method or brand, each group with its quantity, amount, cost and
// profit and a totals row under them. The filter panel lies over the grid until the query runs.
#include <QList>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kv::forms {
class QueryFrame;
}

class Frmxstj : public QWidget {
  Q_OBJECT
 public:
  explicit Frmxstj(QWidget* parent = nullptr);

  // The groupings in the order of their option buttons.
  enum Grouping { ByProduct, ByCategory, ByCustomer, BySalesMethod, ByBrand };
  // Sets the grouping's option and names it in the title; the grid keeps its result.
  void choose(int grouping);
  int grouping() const { return grouping_; }

  // 确定: totals the lines the filled boxes find by the chosen grouping, echoes the filters
  // and hides the panel. A date box that holds no date (or a database failure) gives a
  // message and keeps the panel (false).
  bool runQuery();
  // Toolbar 打印: the grid page by page, the title and the echoed filters on every page.
  void print();

 private:
  void loadLists();

  kv::forms::QueryFrame* frame_ = nullptr;
  QLabel* label1_ = nullptr;
  QList<QLabel*> label4_;
  QLineEdit* text1_[4] = {};
  QComboBox* combo1_[3] = {};
  QRadioButton* option1_[5] = {};
  int grouping_ = ByProduct;
};
