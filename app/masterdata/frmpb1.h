#pragma once
// The brands window (table lp, a flat list).
#include "app/masterdata/codetreewindow.h"

class Frmpb1 : public CodeTreeWindow {
  Q_OBJECT
 public:
  explicit Frmpb1(QWidget* parent = nullptr) : CodeTreeWindow(masterdata::brandKind(), parent) {}
  // Shows the window modally (product card).
  static void showModal(QWidget* parent) { execCodeWindow<Frmpb1>(parent); }
};
