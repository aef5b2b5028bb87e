#pragma once
// The returns counter (商品退换): the counter in the mode where goods are taken back and
// exchanged on ordinary sales slips. A returned article is a line with a negative quantity; an
// exchange holds negative and positive lines; a refund is a negative cash amount. Products are
// entered by their exact code as the box is left, and the page slip is titled 商品退换单.
#include "app/counter/fpos.h"

class Fpos4 : public Fpos {
  Q_OBJECT
 public:
  explicit Fpos4(QWidget* parent = nullptr) : Fpos(counter::PosMode::Returns, parent) {}
};
