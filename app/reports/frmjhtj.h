#pragma once
// The purchase statistics (商品进货统计): the purchase lines of a period totalled by product,
// category, supplier, product and purchase method, or brand, each group with its quantity and
// amount as the database gives them; no totals row.
#include "app/reports/statisticswindow.h"

class Frmjhtj : public reports::StatisticsWindow {
  Q_OBJECT
 public:
  explicit Frmjhtj(QWidget* parent = nullptr);

  // The groupings in the order of their option buttons.
  enum Grouping { ByProduct, ByCategory, BySupplier, ByProductAndMethod, ByBrand };
  // Their statements over the purchase lines (vjhdk), run with reports::openStatistics.
  static const reports::StatisticsGroupings& groupings();
};
