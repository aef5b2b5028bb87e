#pragma once
// The slip viewer (POS系统): one saved sales slip, handed over in selxsdh, shown read-only and
// printed: the page slip with the slip's own prices and amounts (viewerpageprint.h), or the text
// receipt on "LPT1" with the prices and amounts as sold. Nothing it does writes to a database.
#include "app/counter/fpos.h"

class Fpos2 : public Fpos {
  Q_OBJECT
 public:
  explicit Fpos2(QWidget* parent = nullptr);
};
