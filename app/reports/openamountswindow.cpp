/*
 * Runs the window shared by the receivables and payables: a party box, a grid of open documents,
 * their total and a panel for posting an amount. runList gets the rows from the derived class's
 * query and hands them to showList, which keeps them in list_ in step with the grid, where index i
 * stands in grid row i + 1. A double click copies a row into the panel, postEntry sends it to the
 * derived post, and posted then refreshes the view. generation_ counts the listings, so a panel
 * left open over a new list can find its document again.
 */
#include "app/reports/openamountswindow.h"

#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <algorithm>

#include "app/shell/loginstate.h"
#include "platform/db/error.h"
#include "platform/db/query.h"
#include "platform/forms/dberror.h"
#include "platform/forms/enterfilter.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/forms/proportions.h"
#include "platform/forms/queryframe.h"
#include "platform/forms/twips.h"
#include "platform/printing/gridpageprint.h"
#include "platform/text/vb.h"

namespace reports {

// The leading space sets this entry apart from the parties' names, which are trimmed before they
// are added. Code that tests for it must compare the untrimmed text.
const QString kAllParties = QStringLiteral(" 全部");

namespace {

constexpr auto px = &kv::forms::twipsToPixels;

// Amounts stay in whole cents until they are shown: 12345 is formatted as 123.45.
QString money(qint64 cents) { return kv::text::Format2(static_cast<double>(cents) / 100.0); }

// Column widths in twips, one party or all (the party column first).
const QList<int> kOneWidths = {1600, 1600, 1400, 1400, 1600};
// These must match the columns showList sets up, six with the party and five without; a shorter
// list would be indexed past its end.
const QList<int> kAllWidths = {3000, 1600, 1600, 1400, 1400, 1600};

double twips(int pixels) { return kv::forms::pixelsToTwips(pixels); }

// What a refused posting did not do, in its message.
const QString kNotPosted = QStringLiteral("本次金额没有记入");

}  // namespace

// Builds the controls from the texts and fills the party box, but runs no listing: the virtual
// query() cannot reach the derived class from here, so that is left to the derived window.
OpenAmountsWindow::OpenAmountsWindow(const OpenAmountTexts& texts, QWidget* parent)
    : QWidget(parent), texts_(texts) {
  using kv::forms::namedButton;
  using kv::forms::namedLabel;
  setObjectName(QString::fromUtf8(texts.name));
  setWindowTitle(QString::fromUtf8(texts.caption));
  resize(px(8925), px(6315));

  label1_ = namedLabel(this, QStringLiteral("Label1"), QString::fromUtf8(texts.title));
  kv::forms::makeTitle(label1_, 18);
  label1_->setGeometry(px(2400), px(120), px(4125), px(600));

  label2_ = namedLabel(this, QStringLiteral("Label2"), QString::fromUtf8(texts.party));
  label2_->setGeometry(px(240), px(900), px(960), px(300));
  combo1_ = kv::forms::named<QComboBox>(this, QStringLiteral("Combo1"));
  combo1_->setEditable(true);
  combo1_->setInsertPolicy(QComboBox::NoInsert);
  kv::forms::keepTypedText(combo1_);
  combo1_->setGeometry(px(1200), px(840), px(2400), combo1_->sizeHint().height());
  command1_ = namedButton(this, QStringLiteral("Command1"), QStringLiteral("GO"));
  command1_->setGeometry(px(4200), px(830), px(600), px(400));
  connect(command1_, &QPushButton::clicked, this, [this] { runList(); });

  label3_ = namedLabel(this, QStringLiteral("Label3"), QString::fromUtf8(texts.totals));
  label3_->setGeometry(px(5040), px(900), px(1400), px(300));
  text1_ = kv::forms::named<QLineEdit>(this, QStringLiteral("Text1"));
  text1_->setReadOnly(true);
  text1_->setAlignment(Qt::AlignRight);
  text1_->setGeometry(px(6480), px(840), px(2205), px(400));

  grid_ = kv::forms::named<kv::forms::FlexGrid>(this, QStringLiteral("MSFlexGrid1"));
  grid_->setGeometry(px(240), px(1380), px(8445), px(4260));
  connect(grid_, &kv::forms::GridBase::dblClick, this, &OpenAmountsWindow::openEntry);

  QPushButton* command5 = namedButton(this, QStringLiteral("Command5"), QStringLiteral("&M 表单"));
  command5->setGeometry(px(5640), px(5780), px(1400), px(420));
  connect(command5, &QPushButton::clicked, this, &OpenAmountsWindow::showCurrentDocument);
  QPushButton* command4 = namedButton(this, QStringLiteral("Command4"), QStringLiteral("&P 打印"));
  command4->setGeometry(px(7285), px(5780), px(1400), px(420));
  connect(command4, &QPushButton::clicked, this, &OpenAmountsWindow::print);

  // The entry panel, over the list.
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Picture1"));
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setAutoFillBackground(true);
  panel->setGeometry(px(1590), px(2190), px(4695), px(3555));
  picture1_ = panel;
  const struct {
    const char* label;
    QString caption;
    QLineEdit** box;
    const char* boxName;
  } boxes[] = {
      {"Label4", QStringLiteral("单号："), &text2_, "Text2"},
      {"Label7", QString::fromUtf8(texts.panel[0]), &text5_, "Text5"},
      {"Label8", QString::fromUtf8(texts.panel[1]), &text6_, "Text6"},
      {"Label5", QString::fromUtf8(texts.panel[2]), &text3_, "Text3"},
      {"Label6", QString::fromUtf8(texts.panel[3]), &text4_, "Text4"},
  };
  // The rows start at 300, 840, 1380, 1920 and 2460 twips, so the five boxes end above the buttons
  // at 3000. Comparing the box pointer with &text4_ leaves the amount to post as the one box that
  // takes typing.
  int top = 300;
  for (const auto& b : boxes) {
    QLabel* l = namedLabel(panel, QString::fromLatin1(b.label), b.caption);
    l->setGeometry(px(300), px(top + 60), px(1400), px(300));
    *b.box = kv::forms::named<QLineEdit>(panel, QString::fromLatin1(b.boxName));
    (*b.box)->setGeometry(px(1800), px(top), px(2500), px(400));
    (*b.box)->setReadOnly(b.box != &text4_);
    top += 540;
  }
  kv::forms::installEnterMovesOn(text4_);
  QPushButton* command2 = namedButton(panel, QStringLiteral("Command2"), QStringLiteral("&Y 确定"));
  QPushButton* command3 = namedButton(panel, QStringLiteral("Command3"), QStringLiteral("&N 取消"));
  command2->setGeometry(px(900), px(3000), px(1200), px(400));
  command3->setGeometry(px(2600), px(3000), px(1200), px(400));
  connect(command2, &QPushButton::clicked, this, &OpenAmountsWindow::postEntry);
  connect(command3, &QPushButton::clicked, panel, &QWidget::hide);
  panel->hide();

  combo1_->addItem(kAllParties);
  kv::db::Query parties(*ls().maindb, QString::fromUtf8(texts.parties));
  while (parties.next()) combo1_->addItem(kv::text::Trim(parties.text(0)));
  combo1_->setCurrentIndex(0);

  // Until the first listing: the captions over no rows, and no total.
  showList({});
  text1_->clear();
  // Resizable, so that a wide list can be seen whole; a window that adds controls records
  // them again at the end of its making.
  proportions_ = new kv::forms::Proportions(this);
}

// Replaces the list, the grid and the total together. The current argument is an index into the
// rows, not a grid row, and may lie outside them.
void OpenAmountsWindow::showList(OpenAmountList list, int current) {
  list_ = std::move(list);
  // Marks an index remembered by an open entry panel as belonging to an earlier list.
  ++generation_;
  const int cols = list_.allParties ? 6 : 5;
  const int rows = static_cast<int>(list_.rows.size());
  grid_->setRows(1);
  grid_->setCols(cols);
  QStringList captions = {QStringLiteral("日期"), QStringLiteral("单号"),
                          QString::fromUtf8(texts_.total), QString::fromUtf8(texts_.paid),
                          QString::fromUtf8(texts_.open)};
  if (list_.allParties) captions.prepend(QString::fromUtf8(texts_.partyColumn));
  for (int c = 0; c < cols; ++c) grid_->setTextMatrix(0, c, captions.at(c));
  grid_->setRows(1 + rows);
  for (int r = 0; r < rows; ++r) showCells(r + 1, list_.rows[static_cast<size_t>(r)]);
  // The layout's widths, wider where a text would not fit (the list's font may be large).
  const QList<int>& widths = list_.allParties ? kAllWidths : kOneWidths;
  const QFontMetrics metrics(grid_->font());
  for (int c = 0; c < cols; ++c) {
    int widest = 0;
    for (int r = 0; r <= rows; ++r)
      widest = std::max(widest, metrics.horizontalAdvance(grid_->textMatrix(r, c)));
    // The 12 pixels are a margin around the text: at 15 twips to the pixel, a text 120 pixels wide
    // asks for 1980 twips and so widens a column of 1600.
    grid_->setColWidth(c, std::max(widths.at(c), kv::forms::pixelsToTwips(widest + 12)));
  }
  // If the last of five rows was current (index 4) and four remain, the clamp gives 3, which is
  // grid row 4. An empty list is skipped, as the clamp would have an upper bound below its lower
  // one.
  if (rows > 0) grid_->setRow(1 + std::clamp(current, 0, rows - 1));
  showTotal();
}

// The column counter starts one further on when the party is shown, so list_.allParties must
// already be that of the list being drawn.
void OpenAmountsWindow::showCells(int gridRow, const OpenAmount& row) {
  int c = 0;
  if (list_.allParties) grid_->setTextMatrix(gridRow, c++, row.party);
  grid_->setTextMatrix(gridRow, c++, row.date);
  grid_->setTextMatrix(gridRow, c++, row.number);
  grid_->setTextMatrix(gridRow, c++, money(row.total));
  grid_->setTextMatrix(gridRow, c++, money(row.paid));
  grid_->setTextMatrix(gridRow, c, money(row.open));
}

// Changes the stored row, its cells and the total in one go, so that they agree. An index outside
// the list is ignored, which covers the -1 of a document no longer listed.
void OpenAmountsWindow::showRow(int index, const OpenAmount& row) {
  if (index < 0 || index >= static_cast<int>(list_.rows.size())) return;
  list_.rows[static_cast<size_t>(index)] = row;
  showCells(index + 1, row);
  showTotal();
}

void OpenAmountsWindow::showTotal() { text1_->setText(money(list_.openTotal())); }

// The remembered index holds as long as no listing has run since the panel opened. After one, the
// document is looked up by its number, and -1 says it is not in the present list.
int OpenAmountsWindow::entryIndex() const {
  if (entryGeneration_ == generation_) return entryIndex_;
  // The list was run again while the panel was open: the same document's row in it, if listed.
  for (size_t i = 0; i < list_.rows.size(); ++i)
    if (list_.rows[i].number == entry_.number) return static_cast<int>(i);
  return -1;
}

// An exception is reported here, while an empty result ends quietly because query() has then dealt
// with its own message. In both cases showList is not reached and the former rows stay.
bool OpenAmountsWindow::runList() {
  std::optional<OpenAmountList> list;
  try {
    list = query();
  } catch (const kv::db::Error& e) {
    kv::forms::ShowMsg(e.text(), kv::forms::kSystemTitle);
    return false;
  }
  if (!list) return false;
  showList(std::move(*list));
  return true;
}

// Grid row 0 holds the captions, so a double click with it current gives index -1 and opens
// nothing. The entry is a copy of the row and stays valid if the list is replaced while the panel
// is up; its index and generation must be stored with it.
void OpenAmountsWindow::openEntry() {
  const int index = grid_->row() - 1;
  if (index < 0 || index >= static_cast<int>(list_.rows.size())) return;
  entry_ = list_.rows[static_cast<size_t>(index)];
  entryIndex_ = index;
  entryGeneration_ = generation_;
  text2_->setText(entry_.number);
  text3_->setText(money(entry_.open));
  text5_->setText(money(entry_.total));
  text6_->setText(money(entry_.paid));
  text4_->clear();
  picture1_->show();
  picture1_->raise();
  text4_->setFocus();
}

// Posts the typed amount against the copied entry. An empty box or an amount of zero closes the
// panel without posting, while a text that is no number, a missing document or a database error
// leaves it open with what was typed.
void OpenAmountsWindow::postEntry() {
  const QString typed = kv::text::Trim(text4_->text());
  if (typed.isEmpty() || entryIndex_ < 0) {
    picture1_->hide();
    return;
  }
  // Only wholly a number: "abc" or "12,5" would post 0 or 12.
  if (!kv::text::IsNumeric(typed)) {
    kv::forms::ShowMsg(QStringLiteral("请输入正确的金额！"), kv::forms::kSystemTitle);
    text4_->setFocus();
    return;
  }
  // The zero test comes after the conversion to cents, so that 0.001, which is no whole cent, also
  // counts as nothing to post.
  const qint64 amount = kv::text::ToCents(kv::text::Val(typed));
  if (amount == 0) {  // nothing to post, nor to log
    picture1_->hide();
    return;
  }
  try {
    // A false result means that the document no longer exists, which is told apart from a database
    // failure, reported by exception.
    if (!post(entry_, amount)) {
      kv::forms::ShowMsg(QString::fromUtf8(texts_.notFound).arg(kv::text::Trim(entry_.number)),
                         kv::forms::kSystemTitle);
      return;
    }
  } catch (const kv::db::Error& e) {
    // Busy, full or read-only: the cause in the program's words; the amount stays typed.
    kv::forms::ShowMsg(kv::forms::writeFailureText(e, kNotPosted), kv::forms::kSystemTitle);
    return;
  }
  // Asks entryIndex() for the row as it stands now, since entryIndex_ may point into an earlier
  // list. It runs after post has succeeded, so the view does not show an amount that was refused.
  posted(entryIndex(), amount);
  picture1_->hide();
}

// Needs a current row below the captions and does nothing on an empty list. The number is trimmed
// for the viewer, while list_ keeps it as stored.
void OpenAmountsWindow::showCurrentDocument() {
  const int index = grid_->row() - 1;
  if (index < 0 || index >= static_cast<int>(list_.rows.size())) return;
  showDocument(kv::text::Trim(list_.rows[static_cast<size_t>(index)].number));
}

// The widget's place is relative to its parent, so page positions follow the window's layout,
// including any resizing.
QPointF OpenAmountsWindow::twipsAt(const QWidget* w) { return {twips(w->x()), twips(w->y())}; }

QString OpenAmountsWindow::criteriaLine() const {
  return label2_->text() + QStringLiteral("  ") + combo1_->currentText() + QString(14, u' ') +
         label3_->text() + QStringLiteral("  ") + text1_->text();
}

// Puts the title first, at its place in the window, then the caller's lines, then the grid at
// gridAt. A titleSize of 0 takes the label's own font size; a positive one, such as 18, fixes it
// whatever the label has on the screen.
void OpenAmountsWindow::printList(double titleSize, std::vector<kv::print::GridPageText> lines,
                                  QPointF gridAt) {
  kv::print::GridPageLayout layout;
  layout.fontName = label1_->font().family();
  layout.texts.push_back({twips(label1_->x()), twips(label1_->y()), label1_->text(),
                          titleSize > 0 ? titleSize : label1_->font().pointSizeF()});
  layout.texts.insert(layout.texts.end(), lines.begin(), lines.end());
  layout.gridAt = gridAt;
  layout.jobName = label1_->text();
  kv::print::PrintGridPages(*grid_, layout);
}

}  // namespace reports
