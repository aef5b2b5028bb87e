#pragma once
// The sales slip query (销售单查询): a filter panel over the result grid finds the slips of
// xsdk, the counter's included, by date range, slip number and customer; picking one (double
// click, or Enter in the grid) makes it the grid sales slip window's only slip and closes the
// query. Only that window's 查询 opens it.
#include <QDialog>
#include <QPointer>
#include <QStringList>

class QLineEdit;
class QWidget;
class Frmxsd;

namespace kv::forms {
class CodeNameCombo;
class QueryFrame;
}  // namespace kv::forms

class Frmxsdlq : public QDialog {
  Q_OBJECT
 public:
  // target: the slip window that gets the pick.
  explicit Frmxsdlq(Frmxsd* target, QWidget* parent = nullptr);

  // Customer codes, one per entry of the customer list.
  QStringList customerCodes() const;

  // 确定: runs the query of the filled boxes, lists the result and hides the filter panel.
  // False (and a message) when a date box holds no date or the customer is none of the list.
  bool runQuery();
  // Hands the slip of the grid's current row over and closes; nothing without a row.
  void pick();

 private:
  QPointer<Frmxsd> target_;
  kv::forms::QueryFrame* frame_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QLineEdit* text3_ = nullptr;
  kv::forms::CodeNameCombo* combo1_ = nullptr;
};
