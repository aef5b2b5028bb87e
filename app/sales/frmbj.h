#pragma once
// The quotation window (商品报价单): a customer and a date over lines of product name, unit,
// quantity, price, amount and remark, with a totals row. The toolbar starts, changes, saves,
// deletes, prints and exports quotations and opens the quotation query.
#include <QWidget>

#include "app/sales/quotation.h"

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kv::forms {
class FlexGrid;
class IndexedToolBar;
class Proportions;
}  // namespace kv::forms
namespace documents {
class LinesGridEditor;
}
namespace sales {
struct QuotationSheet;
}

class Frmbj : public QWidget {
  Q_OBJECT
 public:
  // Toolbar buttons by index.
  enum Command {
    CmdPrint = 1,
    CmdExport = 2,
    CmdAdd = 3,
    CmdEdit = 4,
    CmdDelete = 5,
    CmdSave = 6,
    CmdCancel = 7,
    CmdQuery = 12,
    CmdExit = 13,
  };

  explicit Frmbj(QWidget* parent = nullptr);
  ~Frmbj() override;

  void ai();
  void printb();
  void RecalcTotals();
  void toolbarClick(int index);

  // A stored quotation on view (the query's pick): boxes, number and lines; totals untouched.
  void showQuotation(const QString& number, const sales::Quotation& q);
  QString number() const { return tag_; }
  bool addmode() const { return addmode_; }
  bool editmode() const { return editmode_; }
  sales::QuotationSheet sheet() const;

 private:
  void browseState();
  void entryState();
  void save();
  void remove();
  void query();
  void exportExcel();
  // The name cell's lookup when the editor is left.
  bool lookupName(int row, const QString& text);
  sales::Quotation quotation() const;

  kv::forms::Proportions* proportions_ = nullptr;
  kv::forms::IndexedToolBar* toolbar_ = nullptr;
  QLineEdit* text1_ = nullptr;  // date
  QLineEdit* text2_ = nullptr;  // customer
  QLineEdit* text3_ = nullptr;  // cell editor
  QPushButton* command1_ = nullptr;
  QPushButton* command2_ = nullptr;
  QPushButton* command3_ = nullptr;
  QProgressBar* prg_ = nullptr;
  kv::forms::FlexGrid* grid_ = nullptr;
  kv::forms::FlexGrid* totals_ = nullptr;
  documents::LinesGridEditor* editor_ = nullptr;
  bool addmode_ = false;
  bool editmode_ = false;
  QString tag_;  // the number of the quotation on view
};
