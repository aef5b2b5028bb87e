#pragma once
// The stock ledger of one product (商品库存明细表), opened from the stock query: the product's
// movements in one warehouse or in all, with the running balance; a double click on a
// purchase receipt or a sales slip shows that document. Resizable, the controls in proportion.
#include <QString>
#include <QWidget>
#include <optional>

class QLabel;

namespace kv::forms {
class FlexGrid;
}

class Frmkcmx : public QWidget {
  Q_OBJECT
 public:
  explicit Frmkcmx(QWidget* parent = nullptr);

  // Fills the grid with the product's movements (warehouse: a code, nullopt for all) and names
  // the product and warehouseText in the label. A database failure gives its message.
  void showLedger(const QString& product, const std::optional<QString>& warehouse,
                  const QString& warehouseText);
  // The document of the current row: a purchase receipt ("JHD...") in the receipt viewer, a
  // sales slip ("XSD...") in the slip viewer; any other row opens nothing.
  void openSource();
  // "&P 打印": the grid page by page under the title and the label.
  void print();

 private:
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  kv::forms::FlexGrid* grid_ = nullptr;
  int numberColumn_ = -1;
};

// Shows the ledger window (the open one is refilled) for the product and warehouse choice.
void showStockLedger(const QString& product, const std::optional<QString>& warehouse,
                     const QString& warehouseText);
