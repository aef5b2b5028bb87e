#pragma once
// The opening-stock window (商品初始化): the stock each warehouse holds when the shop starts
// with the program, one document per warehouse, every document in its list.
#include "app/stockdocs/stockwindow.h"

class Frmjhd1 : public stockdocs::StockWindow {
  Q_OBJECT
 public:
  explicit Frmjhd1(QWidget* parent = nullptr);
};
