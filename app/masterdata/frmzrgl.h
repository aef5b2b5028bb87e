#pragma once
// The staff window: table zrbm.
#include "app/masterdata/smalltablewindow.h"

class Frmzrgl : public SmallTableWindow {
  Q_OBJECT
 public:
  explicit Frmzrgl(QWidget* parent = nullptr);
  using SmallTableWindow::Fgi;
};
