#pragma once
// The frame of every query window: a filter panel lying over a result grid bound to the
// window's data control. The window lays out the panel's boxes and buttons and says what its
// query is; the frame reads the filter boxes into conditions, fills the date boxes from the
// date picker, shows a result (column widths, an optional totals row " 合  计 ", the filters
// used echoed in header labels), hides and brings back the panel, and tells the window when
// the user picks a row (a double click, or Enter, in the grid).
#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "platform/db/conditions.h"
#include "platform/db/recordset.h"
#include "platform/forms/datacontrol.h"
#include "platform/forms/datebox.h"
#include "platform/forms/dbgrid.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kv::forms {

// An editable list box used as a filter: what is typed stays as typed, never completed from
// the list (a part of a name filters by that part).
void keepTypedText(QComboBox* box);

class QueryFrame : public QObject {
  Q_OBJECT
 public:
  // The panel is a plain widget or, with framed, a framed panel; it gets panelName.
  QueryFrame(QWidget* window, const char* panelName, bool framed = false);

  QWidget* panel() const { return panel_; }
  DataControl* data() const { return data1_; }  // "Data1"
  DbGrid* grid() const { return grid_; }        // "MSFlexGrid1", bound to data()
  bool hasRows() const;                         // the grid lists at least one record

  // A filter box on a column with its tag, and the label that captions it (for the echo).
  // Text boxes come before combo boxes, each in the order added; a combo box keeps what is typed.
  void addFilter(QLineEdit* box, kv::db::FixedSql column, kv::db::FilterTag tag,
                 QLabel* caption = nullptr);
  void addFilter(QComboBox* box, kv::db::FixedSql column, kv::db::FilterTag tag,
                 QLabel* caption = nullptr);

  // The conditions of the filled filter boxes. A date box that holds no date gives the
  // message "请输入正确的日期！", takes the focus and gives nullopt.
  std::optional<kv::db::Conditions> conditions();
  // The date of one box, the same way (readDateBox).
  bool readDate(QLineEdit* box, std::optional<QDate>& date);

  // The button shows the date picker and writes the date it leaves into box; fallback gives
  // the date it leaves when closed without a choice (empty: the one it left last). The focus
  // goes to focusAfter, when given (connectDateButton).
  void addDateButton(QPushButton* button, QLineEdit* box,
                     std::function<std::optional<QDate>()> fallback = {},
                     QWidget* focusAfter = nullptr);

  // How the totals row writes its sums: with two decimals (1234.50), or as plain figures
  // without trailing zeros (1234.5).
  enum class TotalsText { Fixed, Plain };
  // Grid columns summed into a totals row under every result: their cells show as figures
  // with two decimals, the totals row " 合  计 " adds them as shown, an empty row follows.
  // A result read in parts gets its totals row once it has been read whole, none when its
  // reading fails.
  void setTotals(QList<int> columns, TotalsText text = TotalsText::Fixed);
  // Labels that echo the filters of the last query: caption and trimmed text of each filled
  // box, text boxes first, without gaps; the others keep their text.
  void setEchoLabels(QList<QLabel*> labels);

  // Shows a result: the recordset in the grid, the column widths (twips, from column 0), the
  // totals row and the echo; then hides the panel and gives the grid the focus.
  void showResult(kv::db::Recordset rs, const QList<int>& widths);
  // Shows what open gives, as showResult; a database error gives its text as a message under
  // errorTitle and false, with the panel and the last result kept.
  bool showQuery(const std::function<kv::db::Recordset()>& open, const QList<int>& widths,
                 const QString& errorTitle);
  // The panel again, with the echo labels emptied; boxes and grid keep what they hold.
  void showPanel();

 signals:
  // A double click on the grid, or Enter in it.
  void picked();

 private:
  struct Filter {
    QWidget* box;
    kv::db::FixedSql column;
    kv::db::FilterTag tag;
    QLabel* caption;
  };
  static QString textOf(const Filter& f);
  std::vector<Filter> filters() const;  // text boxes first
  void appendTotals();
  void echoFilters();

  QWidget* panel_;
  DataControl* data1_;
  DbGrid* grid_;
  std::vector<Filter> texts_, combos_;
  QList<int> totals_;
  TotalsText totalsText_ = TotalsText::Fixed;
  bool totalsPending_ = false;  // the result is still being read
  QList<QLabel*> echo_;
};

}  // namespace kv::forms
