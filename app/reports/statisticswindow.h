#pragma once
// The frame of the statistics windows: a filter panel with five groupings, four text boxes
// (two dates, product code, brand) and three combo boxes (one of them never offered), over a
// result grid with the echoed filters above it. Each window gives its texts, its groupings'
// statements and whether a totals row follows; choosing a grouping names it in the title,
// 确定 runs it, the toolbar prints the grid page by page with the title and the filters.
#include <QList>
#include <QPoint>
#include <QWidget>
#include <array>

#include "app/reports/statisticsquery.h"
#include "platform/db/conditions.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kv::forms {
class QueryFrame;
}

namespace reports {

// Fills a filter list: each item the field's text without its outer blanks, in the
// statement's order; the box starts empty.
void fillList(QComboBox* box, const QString& sql, const QString& field);

struct StatisticsBox {
  const char* caption;
  kv::db::FixedSql column;
  kv::db::FilterTag tag;
};

struct StatisticsList {
  StatisticsBox box;
  const char* sql;    // the statement that fills the list
  const char* field;  // the field whose trimmed text each item is
};

struct StatisticsLayout {
  const char* name;   // the window's object name
  const char* title;  // the window's caption, and the stem of the title label
  QPoint titleAt;     // twips
  const StatisticsGroupings& groupings;
  std::array<StatisticsBox, 4> texts;
  std::array<StatisticsList, 3> combos;  // filled in the order of fillOrder
  std::array<int, 3> fillOrder;
  int hiddenCombo;  // the box never offered: it stays empty and adds no condition
};

class StatisticsWindow : public QWidget {
  Q_OBJECT
 public:
  StatisticsWindow(const StatisticsLayout& layout, QWidget* parent);

  // Sets the grouping's option and names it in the title; the grid keeps its result.
  void choose(int grouping);
  int grouping() const { return grouping_; }

  // 确定: the grouping's rows for the filled boxes, its totals row, the echoed filters, and
  // the panel hidden. A date box that holds no date (or a database failure) gives a message
  // and keeps the panel (false).
  bool runQuery();
  // Toolbar 打印: the grid page by page, the title and the echoed filters on every page.
  void print();

 private:
  const StatisticsLayout& layout_;
  kv::forms::QueryFrame* frame_ = nullptr;
  QLabel* label1_ = nullptr;
  QList<QLabel*> label4_;
  QLineEdit* text1_[4] = {};
  QComboBox* combo1_[3] = {};
  QRadioButton* option1_[5] = {};
  int grouping_ = 0;
  int down_ = 0;  // pixels the toolbar moves the controls down; the page keeps their places
};

}  // namespace reports
