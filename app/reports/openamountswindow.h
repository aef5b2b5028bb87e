#pragma once
// The frame of the receivables and payables windows: a party box (" 全部" or one name), the
// list of documents with an amount still open, its total, an entry panel that posts an amount
// against the listed row double-clicked, a button that shows that row's document, and the
// list printed page by page. The window says how it lists, posts and shows a document. The
// window is resizable, its controls in proportion; the party box keeps what is typed.
//
// The row acted on is always the listed row, read with the layout of the listing shown, and
// whatever the party box says by then.
#include <QPointF>
#include <QWidget>
#include <optional>
#include <vector>

#include "app/reports/openamounts.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kv::forms {
class FlexGrid;
class Proportions;
}  // namespace kv::forms
namespace kv::print {
struct GridPageText;
}

namespace reports {

struct OpenAmountTexts {
  const char* name;         // object name of the window
  const char* caption;      // of the window
  const char* title;        // Label1
  const char* party;        // Label2, caption of the party box
  const char* partyColumn;  // caption of the party column
  const char* totals;       // Label3, caption of the total box
  const char* total;        // column caption of the document's total
  const char* paid;         // column caption of what is paid
  const char* open;         // column caption of what is open
  const char* panel[4];     // panel captions: total, paid, open, this amount
  const char* notFound;     // message when the row's document is gone
  const char* parties;      // statement whose first column names the parties offered
};

class OpenAmountsWindow : public QWidget {
  Q_OBJECT
 public:
  // GO: the listing for the party box, its totals; false after a message (nothing changed).
  bool runList();
  // A double click on a data row: the entry panel filled from that listed row.
  void openEntry();
  // The panel's 确定: posts the amount typed against the panel's row. A blank amount writes
  // nothing; a failure gives a message and keeps the panel with the list as it was.
  void postEntry();
  // 表单: the document of the current listed row.
  void showCurrentDocument();
  // 打印: the list page by page.
  virtual void print() = 0;

  const OpenAmountList& listing() const { return list_; }

 protected:
  OpenAmountsWindow(const OpenAmountTexts& texts, QWidget* parent);

  // The listing the boxes ask for; nullopt after a message.
  virtual std::optional<OpenAmountList> query() = 0;
  // Writes the amount (cents) against the row; false when its document is gone.
  virtual bool post(const OpenAmount& row, qint64 amount) = 0;
  // Shows the posted amount: the row changed in place, or the list read again.
  virtual void posted(int index, qint64 amount) = 0;
  virtual void showDocument(const QString& number) = 0;

  // Shows a listing from its first row (or the given one) and its total.
  void showList(OpenAmountList list, int current = 0);
  // Shows the row again after it changed, and the total.
  void showRow(int index, const OpenAmount& row);
  // The row of the list shown that the entry panel was filled from (after a new listing, the
  // row of the same document); -1 when it is not listed.
  int entryIndex() const;
  // The list printed page by page under the title (in titleSize points; 0: the label's size)
  // and the criteria lines, the grid's picture at gridAt (twips).
  void printList(double titleSize, std::vector<kv::print::GridPageText> lines, QPointF gridAt);
  QString criteriaLine() const;              // party box and total, as printed under the title
  static QPointF twipsAt(const QWidget* w);  // the control's place, in twips

  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* label3_ = nullptr;
  QComboBox* combo1_ = nullptr;
  QPushButton* command1_ = nullptr;
  kv::forms::FlexGrid* grid_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QWidget* picture1_ = nullptr;
  // Keeps the controls in proportion as the window is resized.
  kv::forms::Proportions* proportions_ = nullptr;

 private:
  void showTotal();
  void showCells(int gridRow, const OpenAmount& row);

  const OpenAmountTexts& texts_;
  OpenAmountList list_;
  int generation_ = 0;  // counts the listings shown
  QLineEdit* text2_ = nullptr;
  QLineEdit* text3_ = nullptr;
  QLineEdit* text4_ = nullptr;
  QLineEdit* text5_ = nullptr;
  QLineEdit* text6_ = nullptr;
  // The row the entry panel shows: a copy of it, its place, and the listing it belongs to.
  OpenAmount entry_;
  int entryIndex_ = -1;
  int entryGeneration_ = -1;
};

// The party box's first entry: every party.
extern const QString kAllParties;

}  // namespace reports
