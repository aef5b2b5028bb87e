#pragma once
// The sales-method window: table xshs.
#include "app/masterdata/smalltablewindow.h"

class Frmxshs : public SmallTableWindow {
  Q_OBJECT
 public:
  explicit Frmxshs(QWidget* parent = nullptr);
};
