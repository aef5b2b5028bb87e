#pragma once
// The recent-sales prompt (最近的销售): the customer's earlier sale of the product just entered,
// one row of name, list price, discount, price and invoiced price. A double click or Enter on it
// takes the earlier prices (ls().usescj = 1); closing it otherwise leaves usescj at 0.
#include <QDialog>
#include <QStringList>

namespace kv::forms {
class FlexGrid;
}

class Frmre : public QDialog {
  Q_OBJECT
 public:
  // row: the five cells of the earlier sale (counter::RecentSale::promptRow).
  explicit Frmre(const QStringList& row, QWidget* parent = nullptr);

 private:
  void accepted();

  kv::forms::FlexGrid* grid_ = nullptr;
};
