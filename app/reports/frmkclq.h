#pragma once
// The stock query (库存查询): the stock on hand per category and product over one warehouse
// or all of them, with its value, narrowed by category (with its sub-categories), product-code
// prefix, product name and brand, in base units or, with 按件查询, in packages. A double click
// on a row opens the product's stock ledger for the warehouse chosen at that moment.
#include <QWidget>

#include "app/reports/stockquery.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace kv::forms {
class CodeNameCombo;
class QueryFrame;
}  // namespace kv::forms

class Frmkclq : public QWidget {
  Q_OBJECT
 public:
  explicit Frmkclq(QWidget* parent = nullptr);

  // "查询": the conditions of the filled boxes become the kept ones and are run; the panel
  // hides and the criteria line names warehouse and category. A category text that is none of
  // the list's names gives a message and runs nothing (false); so does a database failure.
  bool runQuery();
  // 按件查询 clicked: the kept conditions run again for the warehouse now chosen, in the unit
  // the box now shows; the panel stays as it is.
  bool requery();
  // The ledger of the current row's product for the warehouse now chosen.
  void openLedger();
  // Toolbar 打印: the grid page by page under the title and the criteria line.
  void print();

 private:
  bool list(bool echoCriteria);
  QString criteria() const;
  void pickProduct();
  void pickBrand();

  kv::forms::QueryFrame* frame_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* label5_ = nullptr;
  QLabel* label6_ = nullptr;
  kv::forms::CodeNameCombo* combo1_ = nullptr;  // warehouses, entry 0 "总库"
  kv::forms::CodeNameCombo* combo2_ = nullptr;  // categories
  QLineEdit* text1_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QLineEdit* text3_ = nullptr;
  QCheckBox* check1_ = nullptr;
  reports::StockFilter kept_;  // the conditions of the last 查询
  int down_ = 0;               // pixels the toolbar moves the controls down; pages keep places
};
