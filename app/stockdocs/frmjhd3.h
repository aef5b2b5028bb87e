#pragma once
// The transfer window (商品调拔单): goods moved from an issuing to a receiving warehouse, the
// transfers of the working date in its list; its 查询 finds any transfer and shows it alone.
#include "app/stockdocs/stockwindow.h"

class Frmjhd3 : public stockdocs::StockWindow {
  Q_OBJECT
 public:
  explicit Frmjhd3(QWidget* parent = nullptr);

 protected:
  void openQuery() override;
};
