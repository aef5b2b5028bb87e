#pragma once
// The transfer query (caption "进货单查询"): a filter panel over the result grid finds saved
// transfers by date range and number; picking one (double click, or Enter in the grid) makes it
// the transfer window's only transfer and closes the query.
#include <QDialog>
#include <QPointer>

class QLineEdit;
class QWidget;
class Frmjhd3;

namespace kv::forms {
class QueryFrame;
}

class Frmjhd3lq : public QDialog {
  Q_OBJECT
 public:
  // target: the transfer window that gets the pick.
  explicit Frmjhd3lq(Frmjhd3* target, QWidget* parent = nullptr);

  // 确定: runs the query of the filled boxes, lists the result and hides the filter panel.
  // False (and a message) when a date box holds no date.
  bool runQuery();
  // Hands the transfer of the grid's current row over and closes; nothing without a row.
  void pick();

 private:
  QPointer<Frmjhd3> target_;
  kv::forms::QueryFrame* frame_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QLineEdit* text3_ = nullptr;
};
