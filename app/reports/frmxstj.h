#pragma once
// The sales statistics (商品销售统计): the sales lines of a period totalled by product,
// category, customer, sales method or brand, each group with its quantity, amount, cost and
// profit and a totals row under them.
#include "app/reports/statisticswindow.h"

class Frmxstj : public reports::StatisticsWindow {
  Q_OBJECT
 public:
  explicit Frmxstj(QWidget* parent = nullptr);

  // The groupings in the order of their option buttons.
  enum Grouping { ByProduct, ByCategory, ByCustomer, BySalesMethod, ByBrand };
};
