#pragma once
// The slip editor (POS系统): a saved sales slip, handed over by the sales slip query in
// selxsdh, reopened to be changed and saved again under its own number. Products are entered by
// their exact code on Enter into the line selected; 保存 stores the slip again in one
// transaction (slipresave.h); 放弃 shows the stored slip again; 查询 loads the slip handed over
// now. A slip whose lines no longer add up to its stored total is shown locked with the reason.
#include "app/counter/fpos.h"

class Fpos1 : public Fpos {
  Q_OBJECT
 public:
  explicit Fpos1(QWidget* parent = nullptr);
};
