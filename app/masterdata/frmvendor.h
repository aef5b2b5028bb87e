#pragma once
// The supplier window: table vendor.
#include "app/masterdata/smalltablewindow.h"

class FrmVendor : public SmallTableWindow {
  Q_OBJECT
 public:
  explicit FrmVendor(QWidget* parent = nullptr);
  using SmallTableWindow::Fgi;
};
