#pragma once
// The customer statement (单位销售对帐单): a query panel asks for a customer text and a date
// range; the grid lists the customer's invoiced sales lines slip by slip with subtotals and the
// grand total. A remark may be typed into any row's 备注 cell; it goes into the print, the
// preview and the workbook and is never stored.
#include <QWidget>

class QLabel;
class QLineEdit;
class QProgressBar;

namespace kv::forms {
class FlexGrid;
class Proportions;
}  // namespace kv::forms
namespace documents {
class LinesGridEditor;
}
namespace sales {
struct StatementSheet;
}

class Frmdj : public QWidget {
  Q_OBJECT
 public:
  explicit Frmdj(QWidget* parent = nullptr);
  ~Frmdj() override;

  void ai();
  // 打印: every page on the printer.
  void printb();
  // &Y 确定: runs the statement query; false (and a message) when the customer box is blank,
  // a date box holds no date or the database fails.
  bool runQuery();
  // What the print, the preview and the workbook take of the window: a remark still being typed
  // is written into its cell first.
  sales::StatementSheet sheet();

  documents::LinesGridEditor* editor() const { return editor_; }

 private:
  void preview();
  void exportExcel();

  kv::forms::Proportions* proportions_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QWidget* picture2_ = nullptr;
  QLineEdit* fromBox_ = nullptr;      // Text1_0
  QLineEdit* toBox_ = nullptr;        // Text1_1
  QLineEdit* customerBox_ = nullptr;  // Text1_2
  QLineEdit* text2_ = nullptr;
  QProgressBar* prg_ = nullptr;
  kv::forms::FlexGrid* grid_ = nullptr;
  documents::LinesGridEditor* editor_ = nullptr;
};
