/*
 * Runs a query window's cycle between its filter panel and its result grid. Boxes registered
 * through addFilter are read into conditions; the recordset the window gets for them goes to
 * showResult, directly or through showQuery, and the panel stays hidden until showPanel. Totals
 * are added at once for a complete recordset, otherwise by the recordsRead handler, with
 * totalsPending_ linking the two. Call setTotals and setEchoLabels before showing a result, since
 * showResult uses what they stored.
 */
#include "platform/forms/queryframe.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "platform/forms/dberror.h"
#include "platform/forms/namedwidgets.h"
#include "platform/text/vb.h"

namespace kv::forms {

namespace {

// The totals row's caption (a blank, 合, two blanks, 计, a blank).
const QString kTotalsCaption = QStringLiteral(" 合  计 ");

}  // namespace

QueryFrame::QueryFrame(QWidget* window, const char* panelName, bool framed) : QObject(window) {
  data1_ = named<DataControl>(window, QStringLiteral("Data1"));
  grid_ = named<DbGrid>(window, QStringLiteral("MSFlexGrid1"));
  grid_->setDataSource(data1_);
  connect(grid_, &GridBase::dblClick, this, &QueryFrame::picked);
  // A result whose reading failed gets no totals: they would sum only the rows read.
  connect(grid_, &DbGrid::recordsRead, this, [this](bool whole) {
    // The exchange lowers the flag whatever whole says, so a result gets its totals once and a
    // failed reading leaves nothing pending.
    if (std::exchange(totalsPending_, false) && whole) appendTotals();
  });
  connect(grid_, &GridBase::keyDown, this, [this](QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      e->accept();
      emit picked();
    }
  });

  if (framed) {
    auto* frame = new QFrame(window);
    frame->setFrameShape(QFrame::StyledPanel);
    panel_ = frame;
  } else {
    panel_ = new QWidget(window);
  }
  panel_->setObjectName(QString::fromLatin1(panelName));
  // The panel lies over the grid: it paints its own background.
  panel_->setAutoFillBackground(true);
}

bool QueryFrame::hasRows() const {
  return data1_->hasRecordset() && data1_->recordset().recordCount() > 0;
}

void QueryFrame::addFilter(QLineEdit* box, kv::db::FixedSql column, kv::db::FilterTag tag,
                           QLabel* caption) {
  texts_.push_back({box, column, tag, caption});
}

void keepTypedText(QComboBox* box) {
  if (box->isEditable()) box->setCompleter(nullptr);
}

void QueryFrame::addFilter(QComboBox* box, kv::db::FixedSql column, kv::db::FilterTag tag,
                           QLabel* caption) {
  keepTypedText(box);
  combos_.push_back({box, column, tag, caption});
}

// The static_cast holds because the addFilter overloads accept just line edits and combo boxes;
// another kind of box needs its own branch here.
QString QueryFrame::textOf(const Filter& f) {
  if (auto* combo = qobject_cast<QComboBox*>(f.box)) return combo->currentText();
  return static_cast<QLineEdit*>(f.box)->text();
}

std::vector<QueryFrame::Filter> QueryFrame::filters() const {
  std::vector<Filter> all = texts_;
  all.insert(all.end(), combos_.begin(), combos_.end());
  return all;
}

std::optional<kv::db::Conditions> QueryFrame::conditions() {
  kv::db::Conditions c;
  for (const Filter& f : filters()) {
    // Stops at the first box whose text is refused, so the user is sent to one box at a time and
    // no partial conditions get out.
    if (c.addFilter(f.column, f.tag, textOf(f))) continue;
    refuseDate(f.box);
    return std::nullopt;
  }
  return c;
}

bool QueryFrame::readDate(QLineEdit* box, std::optional<QDate>& date) {
  return readDateBox(box, date);
}

void QueryFrame::addDateButton(QPushButton* button, QLineEdit* box,
                               std::function<std::optional<QDate>()> fallback,
                               QWidget* focusAfter) {
  connectDateButton(button, box, {std::move(fallback), false, focusAfter});
}

void QueryFrame::setTotals(QList<int> columns, TotalsText text) {
  totals_ = std::move(columns);
  totalsText_ = text;
  // The format also matters to the sums, because appendTotals reads the shown text of these cells
  // back.
  for (int c : totals_) grid_->setColFormat(c, DbGrid::ColFormat::Figure);
}

void QueryFrame::setEchoLabels(QList<QLabel*> labels) { echo_ = std::move(labels); }

void QueryFrame::showResult(kv::db::Recordset rs, const QList<int>& widths) {
  // The old totals and the pending flag are cleared before the new recordset goes in, so a
  // recordsRead signal raised while it is being set adds no totals; the complete() test below
  // decides that.
  grid_->setTrailingRows({});
  totalsPending_ = false;
  data1_->setRecordset(std::move(rs));
  for (int c = 0; c < widths.size(); ++c) grid_->setColWidth(c, widths.at(c));
  if (!totals_.isEmpty()) {
    if (data1_->recordset().complete())
      appendTotals();
    else
      totalsPending_ = true;
  }
  echoFilters();
  panel_->hide();
  grid_->setFocus();
}

bool QueryFrame::showQuery(const std::function<kv::db::Recordset()>& open, const QList<int>& widths,
                           const QString& errorTitle) {
  // open() finishes before showResult changes anything, so an error thrown by the query leaves
  // grid, echo labels and panel untouched.
  return runShowingDbError([&] { showResult(open(), widths); }, errorTitle);
}

void QueryFrame::showPanel() {
  for (QLabel* l : echo_) l->clear();
  panel_->show();
  panel_->raise();
}

void QueryFrame::appendTotals() {
  // The cells of a summed column show as figures with two decimals; the sums add them as
  // shown, each already rounded to cents.
  QStringList row(grid_->cols());
  if (!row.isEmpty()) row[0] = kTotalsCaption;
  const int records = data1_->recordset().recordCount();
  for (int c : totals_) {
    if (c < 0 || c >= grid_->cols()) continue;
    // Whole cents keep the addition exact: cells showing 10.50 and 2.00 give 1050 + 200 = 1250,
    // written as 12.50 with Fixed and 12.5 with Plain.
    qint64 cents = 0;
    for (int r = 0; r < records; ++r)
      cents += kv::text::ToCents(kv::text::Val(grid_->textMatrix(grid_->fixedRows() + r, c)));
    const double sum = static_cast<double>(cents) / 100.0;
    row[c] =
        totalsText_ == TotalsText::Fixed ? kv::text::Format2(sum) : QString::number(sum, 'g', 15);
  }
  grid_->setTrailingRows({row, QStringList()});
}

void QueryFrame::echoFilters() {
  int next = 0;
  for (const Filter& f : filters()) {
    // Filled boxes beyond the number of labels are not echoed. next moves on for filled boxes
    // only: with the second of three boxes empty, the third is echoed in the second label.
    if (next >= echo_.size()) break;
    const QString text = kv::text::Trim(textOf(f));
    if (text.isEmpty()) continue;
    echo_.at(next++)->setText((f.caption ? f.caption->text() : QString()) + text);
  }
}

}  // namespace kv::forms
