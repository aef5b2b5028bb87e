#pragma once
// The product categories window (table pb, a tree of at most two levels).
#include "app/masterdata/codetreewindow.h"

class Frmpb : public CodeTreeWindow {
  Q_OBJECT
 public:
  explicit Frmpb(QWidget* parent = nullptr) : CodeTreeWindow(masterdata::categoryKind(), parent) {}
  // Shows the window modally (product list, picker and card).
  static void showModal(QWidget* parent) { execCodeWindow<Frmpb>(parent); }
};
