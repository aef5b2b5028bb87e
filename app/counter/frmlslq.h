#pragma once
// The sales slip query (销售单查询): a filter panel over the result grid finds saved slips by
// their whole number and a range of sales dates; after the query the panel goes and the grid
// lists number, amount and customer. Picking a row (double click, or Enter in the grid) hands
// its number in selxsdh to the slip editor — once a slip editor is installed; until then the
// pick does nothing.
#include <QWidget>
#include <functional>

class QLineEdit;

namespace kv::forms {
class QueryFrame;
}

class Frmlslq : public QWidget {
  Q_OBJECT
 public:
  explicit Frmlslq(QWidget* parent = nullptr);

  // Opens the slip editor on the slip in selxsdh (loading it, or only raising it when it is
  // open). The slip editor installs it; while none is installed the pick is disabled.
  using SlipEditorOpener = std::function<void()>;
  static void setSlipEditorOpener(SlipEditorOpener opener);  // empty: disabled again
  static bool pickEnabled();

  // 确定: lists the slips the filled boxes find and hides the filter panel. A date box that
  // holds no date (or a database failure) gives a message and keeps the panel (false).
  bool runQuery();
  // The pick: selxsdh := the number of the grid's current row, then the slip editor opens.
  // Does nothing while the pick is disabled or the list is empty.
  void pick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  kv::forms::QueryFrame* frame_ = nullptr;
  QLineEdit* text1_[3] = {};
};
