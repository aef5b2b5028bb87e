#pragma once
// The quotation query (报价单查询): a filter panel over the result grid finds saved quotations
// by customer and date range; picking one (double click, or Enter in the grid) hands it to the
// quotation window and closes. One query per opening.
#include <QDialog>

class QLineEdit;
class Frmbj;

namespace kv::forms {
class FlexGrid;
class Proportions;
}  // namespace kv::forms

class Frmbjlq : public QDialog {
  Q_OBJECT
 public:
  explicit Frmbjlq(Frmbj* target, QWidget* parent = nullptr);

  void ai();
  // 确定: lists the quotations and hides the panel; false (and a message) when a date box holds
  // no date or the database fails.
  bool runQuery();
  // Hands the quotation of the grid's current row to the quotation window and closes.
  void pick();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  Frmbj* target_;
  kv::forms::Proportions* proportions_ = nullptr;
  QWidget* picture1_ = nullptr;
  QLineEdit* customerBox_ = nullptr;  // Text1
  QLineEdit* fromBox_ = nullptr;      // Text2
  QLineEdit* toBox_ = nullptr;        // Text3
  kv::forms::FlexGrid* grid_ = nullptr;
};
