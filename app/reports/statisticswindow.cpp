/*
 * Builds a statistics window from a layout, runs the chosen grouping under the filled filter boxes
 * and prints the resulting grid. The constructor makes the widgets, registers the boxes as filters
 * with the query frame and fills the lists last. An option button only records its grouping
 * through choose; the confirm button then calls runQuery, which takes the conditions from the
 * frame, opens the rows and hands them to the frame to show. Printing takes its texts and
 * positions back from the widgets, less the shift that a tall toolbar caused.
 */
#include "app/reports/statisticswindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "app/reports/reportcontrols.h"
#include "app/reports/reportgrid.h"
#include "app/reports/reportpickers.h"
#include "app/shell/helpfile.h"
#include "app/shell/loginstate.h"
#include "platform/db/recordset.h"
#include "platform/forms/dbgrid.h"
#include "platform/forms/dialogbuttons.h"
#include "platform/forms/documentfont.h"
#include "platform/forms/gridbase.h"
#include "platform/forms/indexedtoolbar.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/queryframe.h"
#include "platform/forms/twips.h"
#include "platform/printing/gridpageprint.h"
#include "platform/text/vb.h"

using kv::text::Trim;

namespace reports {

namespace {

constexpr auto px = &kv::forms::twipsToPixels;

}  // namespace

void fillList(QComboBox* box, const QString& sql, const QString& field) {
  kv::db::Recordset rs = ls().maindb->openRecordset(sql);
  const int col = rs.fieldIndex(field);
  for (; !rs.eof(); rs.moveNext()) box->addItem(Trim(rs.text(col)));
  // QComboBox makes the first item added to an empty box current, so without this the box would
  // start with a value and act as a filter nobody chose.
  box->setCurrentIndex(-1);
}

// The layout is kept by reference and read again by choose and runQuery, so it and the groupings
// it refers to must outlive the window.
StatisticsWindow::StatisticsWindow(const StatisticsLayout& layout, QWidget* parent)
    : QWidget(parent), layout_(layout) {
  setObjectName(QString::fromUtf8(layout.name));
  setWindowTitle(QString::fromUtf8(layout.title));

  kv::forms::IndexedToolBar* toolbar = addReportToolbar(this);
  connect(toolbar, &kv::forms::IndexedToolBar::buttonClick, this, [this](int index) {
    if (index == 1) print();
    if (index == 12) shell::showHelpFile();
    if (index == 13) close();
    if (index == 16) frame_->showPanel();
  });
  toolbar->setGeometry(0, 0, px(12300), toolbar->sizeHint().height());
  // Everything under the toolbar moves down by what it is taller than the room left for it.
  down_ = std::max(0, toolbar->height() - px(555));
  // If the room is 37 pixels, a toolbar of 45 gives a shift of 8, and one of 30 gives 0 rather
  // than pulling the controls up.
  const int down = down_;

  label1_ = kv::forms::namedLabel(this, QStringLiteral("Label1"), QString::fromUtf8(layout.title));
  label1_->setFont(kv::forms::documentFont(label1_->font(), 14.25, true));

  auto* picture3 = kv::forms::named<QWidget>(this, QStringLiteral("Picture3"));
  picture3->setGeometry(px(150), px(960) + down, px(12000), px(900));
  // Two rows of three places in twips, counted from the strip's corner. print joins labels 0 to 2
  // and 3 to 5 into one line each, so the order here must keep each row together.
  const QPoint headerAt[6] = {{0, 0}, {3540, 60}, {6660, 30}, {60, 570}, {3570, 540}, {6780, 540}};
  for (int i = 0; i < 6; ++i) {
    QLabel* l =
        kv::forms::namedLabel(picture3, QStringLiteral("Label4_%1").arg(i), QStringLiteral(" "));
    l->setGeometry(px(headerAt[i].x()), px(headerAt[i].y()), px(3400), px(300));
    label4_ << l;
  }

  frame_ = new kv::forms::QueryFrame(this, "Picture1", true);
  frame_->grid()->setGeometry(px(150), px(1900) + down, px(12000), px(5600));
  QWidget* panel = frame_->panel();

  QLabel* label2[4];
  QLabel* label3[3];
  for (int i = 0; i < 4; ++i) {
    label2[i] = kv::forms::namedLabel(panel, QStringLiteral("Label2_%1").arg(i),
                                      QString::fromUtf8(layout.texts[i].caption));
    text1_[i] = kv::forms::named<QLineEdit>(panel, QStringLiteral("Text1_%1").arg(i));
    text1_[i]->setMinimumWidth(px(1800));
  }
  for (int i = 0; i < 3; ++i) {
    label3[i] = kv::forms::namedLabel(panel, QStringLiteral("Label3_%1").arg(i),
                                      QString::fromUtf8(layout.combos[i].box.caption));
    combo1_[i] = kv::forms::named<QComboBox>(panel, QStringLiteral("Combo1_%1").arg(i));
    combo1_[i]->setEditable(true);
    combo1_[i]->setMinimumWidth(px(1800));
  }
  // Seven boxes are registered, but the hidden combo stays empty, which leaves six that can be
  // filled, as many as there are echo labels.
  for (int i = 0; i < 4; ++i)
    frame_->addFilter(text1_[i], layout.texts[i].column, layout.texts[i].tag, label2[i]);
  for (int i = 0; i < 3; ++i) {
    const StatisticsBox& box = layout.combos[i].box;
    frame_->addFilter(combo1_[i], box.column, box.tag, label3[i]);
  }
  frame_->setEchoLabels(label4_);

  auto* g = new QGridLayout(panel);
  g->setContentsMargins(12, 12, 12, 12);
  g->setVerticalSpacing(8);
  auto* options = new QHBoxLayout;
  for (int i = 0; i < 5; ++i) {
    option1_[i] = kv::forms::named<QRadioButton>(panel, QStringLiteral("Option1_%1").arg(i));
    option1_[i]->setText(QString::fromUtf8(layout.groupings[i].caption));
    // clicked is emitted for the user's click but not for setChecked, so the setChecked inside
    // choose does not call choose again.
    connect(option1_[i], &QRadioButton::clicked, this, [this, i] { choose(i); });
    options->addWidget(option1_[i]);
  }
  g->addLayout(options, 0, 0, 1, 4);
  // The ">>" beside each text box: Command3(0) and (1) the date picker, Command4 the product
  // picker, Command5 the brand list.
  const QString pickerNames[4] = {QStringLiteral("Command3_0"), QStringLiteral("Command3_1"),
                                  QStringLiteral("Command4"), QStringLiteral("Command5")};
  QPushButton* pickers[4];
  for (int i = 0; i < 4; ++i) {
    pickers[i] = pickerButton(panel, pickerNames[i]);
    g->addWidget(label2[i], 1 + i, 0);
    g->addWidget(text1_[i], 1 + i, 1);
    g->addWidget(pickers[i], 1 + i, 2);
  }
  for (int i = 0; i < 2; ++i) frame_->addDateButton(pickers[i], text1_[i], {}, text1_[i]);
  connect(pickers[2], &QPushButton::clicked, this, [this] { pickProductInto(text1_[2], this); });
  connect(pickers[3], &QPushButton::clicked, this, [this] { pickBrandInto(text1_[3], this); });
  // The grid's rows are fixed: the options in row 0, the text boxes in 1 to 4, the combos in 5 to
  // 7 and the two buttons in 8. Another box would have to move the rows below it.
  for (int i = 0; i < 3; ++i) {
    g->addWidget(label3[i], 5 + i, 0);
    g->addWidget(combo1_[i], 5 + i, 1);
  }
  // The box is only hidden, not left out, so the loops over the combos need no special case; a
  // hidden widget takes no room in the grid layout.
  label3[layout.hiddenCombo]->hide();
  combo1_[layout.hiddenCombo]->hide();

  QPushButton* command1 = kv::forms::namedButton(panel, "Command1", QStringLiteral("&Y 确定"));
  QPushButton* command2 = kv::forms::namedButton(panel, "Command2", QStringLiteral("&N 取消"));
  connect(command1, &QPushButton::clicked, this, [this] { runQuery(); });
  // Cancel leaves the chosen grouping as it is: choose has already recorded it, and nothing here
  // sets it back.
  connect(command2, &QPushButton::clicked, panel, &QWidget::hide);
  g->addLayout(kv::forms::centredPair(command1, command2), 8, 0, 1, 4);
  g->setColumnStretch(1, 1);

  // The size hint is taken once the layout holds its widgets, so the panel fits its contents; 5400
  // twips is only the least width.
  const QSize hint = panel->sizeHint();
  panel->setGeometry(px(3300), px(1500) + down, std::max(px(5400), hint.width()), hint.height());

  resize(px(12300), px(7650) + down);
  label1_->setGeometry(px(layout.titleAt.x()), px(layout.titleAt.y()) + down, px(5600), px(360));
  // Needs label1_ and the option buttons to exist already, since choose writes to both.
  choose(0);
  // The values are combo indexes in the order of filling: {2, 0, 1} fills combo 2 first, then 0,
  // then 1.
  for (int i : layout.fillOrder) {
    const StatisticsList& list = layout.combos[i];
    fillList(combo1_[i], QString::fromUtf8(list.sql), QString::fromUtf8(list.field));
  }
}

// The index is used unchecked on the option buttons and the groupings, so it must be 0 to 4.
void StatisticsWindow::choose(int grouping) {
  grouping_ = grouping;
  option1_[grouping]->setChecked(true);
  label1_->setText(QString::fromUtf8(layout_.title) + QStringLiteral("（") +
                   Trim(QString::fromUtf8(layout_.groupings[grouping].caption)) +
                   QStringLiteral("）"));
}

bool StatisticsWindow::runQuery() {
  const StatisticsGrouping& q = layout_.groupings[grouping_];
  // No value means the boxes could not be turned into conditions; returning here leaves the grid
  // untouched.
  std::optional<kv::db::Conditions> c = frame_->conditions();
  if (!c) return false;
  // The function captures q and c by reference, so it must run before this call returns.
  return frame_->showQuery(
      [&] {
        kv::db::Recordset rs = openStatistics(*ls().maindb, q, *c);
        // Only once the rows are read: a refused query leaves the last result as it shows.
        plainColumns(*frame_);
        // The summed columns belong to the grouping, so they are set anew with each result; an
        // empty list means no totals row.
        frame_->setTotals(q.summed);
        return rs;
      },
      q.widths, QStringLiteral("错误信息"));
}

void StatisticsWindow::print() {
  const auto twips = [](int pixels) -> double {
    return kv::forms::GridBase::pixelsToTwips(pixels);
  };
  // Joins three neighbouring header labels into one printed line: line(0) takes labels 0, 1 and 2,
  // line(3) takes 3, 4 and 5.
  const auto line = [this](int first) {
    return QStringList{label4_[first]->text(), label4_[first + 1]->text(),
                       label4_[first + 2]->text()}
        .join(QStringLiteral("        "));
  };
  kv::print::GridPageLayout layout;
  layout.fontName = label1_->font().family();
  // The filter lines print where the window shows them, below the title: the header labels'
  // places in their strip plus the strip's own place.
  const QPoint strip = label4_[0]->parentWidget()->pos();
  // The strip was placed at 960 twips plus down_, so taking down_ off gives about 960 again
  // whatever the toolbar's height. Label 3 lies 570 lower and prints at about 1530.
  layout.texts = {
      {twips(label1_->x()), twips(label1_->y() - down_), label1_->text(),
       label1_->font().pointSizeF()},
      {twips(strip.x() + label4_[0]->x()), twips(strip.y() - down_ + label4_[0]->y()), line(0), 0},
      {twips(strip.x() + label4_[3]->x()), twips(strip.y() - down_ + label4_[3]->y()), line(3), 0}};
  // The grid was shifted by the same down_, so it has to come off here too, or the gap between
  // filter lines and grid would grow with the toolbar.
  layout.gridAt = QPointF(twips(frame_->grid()->x()), twips(frame_->grid()->y() - down_));
  layout.jobName = label1_->text();
  kv::print::PrintGridPages(*frame_->grid(), layout);
}

}  // namespace reports
