/*
 * Finds saved sales slips by number and date range, lists them in a grid and passes the chosen one
 * to the slip editor. runQuery turns the three boxes into criteria and lets the query frame open
 * the query and show its rows. The frame's picked signal leads to pick, which leaves the slip
 * number in the shared login state and calls the installed opener. That opener is a single one for
 * the whole program, so every window of this class uses the same.
 */
#include "app/counter/frmlslq.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "app/counter/storedslips.h"
#include "app/shell/loginstate.h"
#include "platform/forms/dbgrid.h"
#include "platform/forms/dialogbuttons.h"
#include "platform/forms/enterfilter.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/queryframe.h"
#include "platform/forms/twips.h"
#include "platform/system/services.h"
#include "platform/text/vb.h"

using kv::text::Trim;

namespace {

// Positions and sizes below are written in twips and converted to pixels through this short name.
constexpr auto px = &kv::forms::twipsToPixels;

// A static inside the function is built on first use, so an opener can be installed at any moment,
// even before a window exists. It starts empty, which pickEnabled reports as disabled.
Frmlslq::SlipEditorOpener& slipEditorOpener() {
  static Frmlslq::SlipEditorOpener opener;
  return opener;
}

}  // namespace

void Frmlslq::setSlipEditorOpener(SlipEditorOpener opener) {
  slipEditorOpener() = std::move(opener);
}

bool Frmlslq::pickEnabled() { return static_cast<bool>(slipEditorOpener()); }

Frmlslq::Frmlslq(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Frmlslq"));
  setWindowTitle(QStringLiteral("销售单查询"));

  // The filter panel lies over the grid until the query has run.
  frame_ = new kv::forms::QueryFrame(this, "Frame1", true);
  frame_->grid()->setGeometry(px(150), px(735), px(6780), px(5865));
  frame_->grid()->setColFormat(1, kv::forms::DbGrid::ColFormat::Amount);  // 销售金额
  connect(frame_, &kv::forms::QueryFrame::picked, this, &Frmlslq::pick);
  QWidget* frame = frame_->panel();

  const char* const captions[3] = {"销售单号：", "销售日期：", "销售日期："};
  QLabel* labels[3];
  // Labels count from 1 and boxes from 0: with i = 1, Label2 stands beside Text1_1, the start of
  // the date range, and i = 2 gives its end.
  for (int i = 0; i < 3; ++i) {
    labels[i] = kv::forms::namedLabel(frame, QStringLiteral("Label%1").arg(i + 1),
                                      QString::fromUtf8(captions[i]));
    text1_[i] = kv::forms::named<QLineEdit>(frame, QStringLiteral("Text1_%1").arg(i));
    text1_[i]->setMinimumWidth(px(2250));
    // This window watches the boxes so that eventFilter sees them gain the focus.
    text1_[i]->installEventFilter(this);
  }
  text1_[0]->setProperty("DataField", QStringLiteral("xsdh"));
  text1_[1]->setProperty("DataField", QStringLiteral("ddate"));
  text1_[2]->setProperty("DataField", QStringLiteral("ddate"));
  kv::forms::installEnterMovesOn({text1_[0], text1_[1], text1_[2]});

  QPushButton* command1 = kv::forms::namedButton(frame, "Command1", QStringLiteral("&Y 确定"));
  QPushButton* command2 = kv::forms::namedButton(frame, "Command2", QStringLiteral("&C 取消"));
  QPushButton* command3 = kv::forms::namedButton(frame, "Command3", QStringLiteral("?"));
  QPushButton* command4 = kv::forms::namedButton(frame, "Command4", QStringLiteral("?"));
  for (QPushButton* b : {command3, command4})
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("?")) + 18);
  connect(command1, &QPushButton::clicked, this, [this] { runQuery(); });
  connect(command2, &QPushButton::clicked, this, &QWidget::close);
  // The date picker leaves today's date when it is closed without a choice.
  const auto today = []() -> std::optional<QDate> { return kv::sys::clock().today(); };
  frame_->addDateButton(command3, text1_[1], today, text1_[1]);
  frame_->addDateButton(command4, text1_[2], today, text1_[2]);

  auto* g = new QGridLayout(frame);
  g->setContentsMargins(12, 14, 12, 12);
  g->setVerticalSpacing(8);
  for (int i = 0; i < 3; ++i) {
    g->addWidget(labels[i], i, 0);
    g->addWidget(text1_[i], i, 1);
  }
  g->addWidget(command3, 1, 2);
  g->addWidget(command4, 2, 2);
  g->addItem(new QSpacerItem(0, 6), 3, 0);
  g->addLayout(kv::forms::centredPair(command1, command2), 4, 0, 1, 3);
  g->setColumnStretch(1, 1);

  const QSize hint = frame->sizeHint();
  // The panel is at least 4050 by 2490 twips and grows to its size hint. Half of the extra width
  // is taken off the left edge: a panel 40 pixels wider than the minimum starts 20 pixels further
  // left, so its middle stays put.
  const int frameWidth = std::max(px(4050), hint.width());
  const int frameHeight = std::max(px(2490), hint.height());
  // Centred where the panel stands over the grid, however wide the font makes it.
  frame->setGeometry(px(1095) - (frameWidth - px(4050)) / 2, px(1020), frameWidth, frameHeight);

  // Each call starts from the widget the one before ended with; the chain breaks if the calls are
  // reordered.
  setTabOrder(text1_[0], text1_[1]);
  setTabOrder(text1_[1], text1_[2]);
  setTabOrder(text1_[2], command1);
  setTabOrder(command1, command2);
  setTabOrder(command2, command3);
  setTabOrder(command3, command4);
  // The grid's own rectangle plus a margin of 150 twips at left, right and bottom: 7080 by 6750
  // twips.
  setFixedSize(px(150 + 6780 + 150), px(735 + 5865 + 150));
  text1_[0]->setFocus();
}

bool Frmlslq::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    for (QLineEdit* box : text1_) {
      // The box is the timer's context, so nothing runs if it is destroyed first. The selection
      // has the length of the trimmed text: "X12" followed by two blanks selects 3 characters.
      if (watched != box) continue;
      // After the box's own focus handling, which may place the cursor.
      QTimer::singleShot(0, box, [box] { box->setSelection(0, Trim(box->text()).size()); });
    }
  }
  // The event is only observed; passing it on lets the box take the focus as usual.
  return QWidget::eventFilter(watched, event);
}

bool Frmlslq::runQuery() {
  counter::SlipCriteria criteria;
  criteria.number = Trim(text1_[0]->text());
  // A failure in the first date skips the second, so the user gets one message at a time.
  if (!frame_->readDate(text1_[1], criteria.from) || !frame_->readDate(text1_[2], criteria.to))
    return false;
  // The query is passed as a function, so that showQuery opens it itself and can turn a database
  // failure into a message under the given title and a false result.
  return frame_->showQuery([&] { return counter::openSlipQuery(*ls().maindb, criteria); },
                           counter::slipQueryWidths(), QStringLiteral("错误信息"));
}

void Frmlslq::pick() {
  if (!pickEnabled()) return;
  if (!frame_->hasRows()) return;
  kv::forms::DbGrid* grid = frame_->grid();
  grid->setCol(0);
  // Has to be set before the opener runs: the opener takes no argument and finds the slip through
  // selxsdh. Column 0 holds the slip number.
  ls().selxsdh = grid->textMatrix(grid->row(), 0);
  slipEditorOpener()();
}
