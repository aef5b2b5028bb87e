#pragma once
// The stocktaking window (商品盘点单): what a count found, one document per warehouse with the
// signed change of each product's stock, every document in its list. Its 查询 opens the
// purchase receipt query, whose pick goes to the purchase receipt window.
#include "app/stockdocs/stockwindow.h"

class Frmjhd2 : public stockdocs::StockWindow {
  Q_OBJECT
 public:
  explicit Frmjhd2(QWidget* parent = nullptr);

 protected:
  void openQuery() override;
};
