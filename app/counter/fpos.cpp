/*
 * Builds the counter window and keeps its boxes and grid in step with one CounterSlip. The slip
 * holds the values: readHeader copies the typed boxes into it, and showHeader, showTotals,
 * showLine and showLineInBoxes copy it back to the screen. filling_ is raised while code fills
 * boxes that have change handlers, so that the handlers react to typing alone. The traits in mode_
 * decide which controls appear, whether a slip is loaded on opening, and how closing treats
 * unsaved work.
 */
#include "app/counter/fpos.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "app/counter/counterproducts.h"
#include "app/shell/loginstate.h"
#include "platform/forms/enterfilter.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/indexedtoolbar.h"
#include "platform/forms/namedwidgets.h"
#include "platform/system/services.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

using counter::CounterLine;
using kv::forms::FlexGrid;
using kv::forms::named;
using kv::text::Trim;

namespace {

constexpr int kGridRows = 50;  // the items grid shows at least the caption row and 49 lines
// The column count the grid starts with; SetupItemGrid replaces it by the length of the width list
// in use.
constexpr int kGridCols = 10;

const QColor kBlue(0, 0, 192);
const QColor kGrey(224, 224, 224);
const QColor kLightBlue(204, 236, 255);

// Buttons without an action are not shown.
constexpr int kHiddenButtons[] = {Fpos::kPreview, Fpos::kDelete, Fpos::kFirst,      Fpos::kPrevious,
                                  Fpos::kNext,    Fpos::kLast,   Fpos::kDeleteLine, Fpos::kOrder};

// The default base is an invalid colour, which means the box keeps the background it has.
void paint(QLineEdit* box, const QColor& text, const QColor& base = QColor()) {
  QPalette p = box->palette();
  p.setColor(QPalette::Text, text);
  if (base.isValid()) p.setColor(QPalette::Base, base);
  box->setPalette(p);
}

void setPoints(QWidget* w, int points, bool bold = false) {
  QFont f = w->font();
  f.setPointSize(points);
  f.setBold(bold);
  w->setFont(f);
}

// A price shown in its box: two decimals when it is a number.
QString money(const QString& value) {
  // "12.5" shows as "12.50"; text that is no number is shown as it stands.
  return kv::text::IsNumeric(value) ? kv::text::Format2(kv::text::Val(value)) : value;
}

// slip_ takes a copy of these settings when the window is constructed. loadSlipState reads the
// same two settings again to choose the visible boxes, so the tests in both places have to agree.
counter::LineOptions currentOptions() {
  counter::LineOptions o;
  o.invoicedPrices = ls().optkdj == 1;
  o.discounts = ls().optzk == 1;
  return o;
}

}  // namespace

// A window opened this way has a null behaviour_.
Fpos::Fpos(counter::PosMode mode, QWidget* parent) : Fpos(mode, nullptr, parent) {}

// products_ dereferences ls().maindb, so the database has to be open before a window is
// constructed. The calls in the body depend on each other: the layout and the tab order need the
// controls to exist, and loadSlipState writes into them.
Fpos::Fpos(counter::PosMode mode, std::unique_ptr<counter::PosBehaviour> behaviour, QWidget* parent)
    : QWidget(parent),
      mode_(counter::posModeTraits(mode)),
      behaviour_(std::move(behaviour)),
      slip_(currentOptions()),
      products_(std::make_unique<counter::CounterProducts>(*ls().maindb)) {
  setObjectName(mode_.formName);
  setWindowTitle(mode_.caption);
  buildControls();
  buildLayout();
  chainTabOrder();
  loadSlipState();
  setWindowState(Qt::WindowMaximized);
  // loadSlipState has run NewPosSlip, which may have put the focus on the product code. A window
  // just opened starts at the customer code in either case.
  box_.customerCode->setFocus();
  if (mode_.loadsHandedSlip) {
    // No new number is shown: the number is the loaded slip's.
    box_.number->clear();
    slip_.header.number.clear();
    LoadPosSlip();
    // Without a slip to show the viewer stays empty: no line can be entered into it.
    if (mode_.readOnly && slip_.editable()) {
      slip_.isNewSlip = false;
      setSlipLocked(true);
    }
  }
}

Fpos::~Fpos() = default;

QLineEdit* Fpos::makeBox(const QString& name) {
  auto* b = named<QLineEdit>(this, name);
  return b;
}

QLabel* Fpos::makeLabel(const QString& name, const QString& text) {
  auto* l = named<QLabel>(this, name, text);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

QPushButton* Fpos::makePicker(const QString& name) {
  auto* b = kv::forms::namedButton(this, name, QStringLiteral(">>"));
  b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral(">>")) + 18);
  return b;
}

void Fpos::buildControls() {
  toolbar1_ = new kv::forms::IndexedToolBar(QStringLiteral("Toolbar1"), this);
  // The position of an entry is the index that kSave, kCancel and the other commands use. The
  // assertion below notices an entry added or removed, but not two entries swapped.
  toolbar1_->addStandardButtons({{"打印", "print"},
                                 {"预览", "view"},
                                 {"增加", "add"},
                                 {"查询", "edit"},
                                 {"删除", "delete"},
                                 {"保存", "save"},
                                 {"放弃", "cancel"},
                                 {"首张", "leftfirst"},
                                 {"上张", "prov"},
                                 {"下张", "mnext"},
                                 {"末张", "mend"},
                                 {"帮助", "mhelp"},
                                 {"退出", "mexit"},
                                 {"分录", "", "删除分录"},
                                 {"订单", "msh"}});
  Q_ASSERT(toolbar1_->count() == kCommandCount);
  for (int i : kHiddenButtons) toolbar1_->button(i)->setVisible(false);
  if (!mode_.counterKeys) toolbar1_->button(kAdd)->setVisible(false);
  if (!mode_.helpButton) toolbar1_->button(kHelp)->setVisible(false);
  if (mode_.readOnly) {
    toolbar1_->button(kSave)->setVisible(false);
    toolbar1_->button(kCancel)->setVisible(false);
  }
  connect(toolbar1_, &kv::forms::IndexedToolBar::buttonClick, this, &Fpos::toolbarClick);

  // Slot 0 stays empty so that label_[i] is the control named "Label" plus i. Later code picks
  // labels by that number: label_[11] captions the total and label_[13] the outstanding amount.
  static const char* const kLabels[20] = {nullptr,      "单号：",     "销售人员：", "销售机号：",
                                          "销售日期：", "电话：",     "客户代码：", "收银员：",
                                          "商品编码：", "销售数量：", "出货地点：", "合计金额：",
                                          "已付现金：", "应收款：",   "销售单价：", "销售折扣：",
                                          "开单单价：", "客户地址：", "销售定价：", "开单金额："};
  for (int i = 1; i < 20; ++i)
    label_[i] = makeLabel(QStringLiteral("Label%1").arg(i), QString::fromUtf8(kLabels[i]));
  // clang-format off
  const std::pair<QLineEdit**, const char*> boxes[] = {
      {&box_.number, "Text1"},           {&box_.salespersonCode, "Text2"},
      {&box_.salespersonName, "Text3"},  {&box_.machine, "Text4"},
      {&box_.date, "Text5"},             {&box_.telephone, "Text6"},
      {&box_.customerCode, "Text7"},     {&box_.customerName, "Text8"},
      {&box_.cashier, "Text9"},          {&box_.productCode, "Text10"},
      {&box_.quantity, "Text11"},        {&box_.warehouse, "Text12"},
      {&box_.total, "Text13"},           {&box_.cash, "Text14"},
      {&box_.outstanding, "Text15"},     {&box_.price, "Text16"},
      {&box_.discount, "Text17"},        {&box_.card, "Text18"},
      {&box_.voucher, "Text19"},         {&box_.lockReason, "Text20"},
      {&box_.invoicedPrice, "Text21"},   {&box_.address, "Text22"},
      {&box_.listPrice, "Text23"},       {&box_.invoicedTotal, "Text24"}};
  // clang-format on
  for (const auto& [box, name] : boxes) *box = makeBox(QString::fromLatin1(name));
  picker_.salesperson = makePicker(QStringLiteral("Command1"));
  picker_.warehouse = makePicker(QStringLiteral("Command2"));
  picker_.customer = makePicker(QStringLiteral("Command3"));
  picker_.product = makePicker(QStringLiteral("Command4"));

  cardCheck_ = named<QCheckBox>(this, QStringLiteral("Check1"), QStringLiteral("刷卡金额"));
  voucherCheck_ = named<QCheckBox>(this, QStringLiteral("Check2"), QStringLiteral("现金券"));
  packageCheck_ = named<QCheckBox>(this, QStringLiteral("Check3"), QStringLiteral("整件销售"));

  linesGrid_ = named<FlexGrid>(this, QStringLiteral("MSFGd1"));
  linesGrid_->setCols(kGridCols);
  linesGrid_->setRows(kGridRows);
  linesGrid_->setFixedRows(1);
  linesGrid_->setFixedCols(0);
  setPoints(linesGrid_, 12);
  // The header font and the row height are taken from the grid's font, so setPoints has to come
  // first.
  linesGrid_->horizontalHeader()->setFont(linesGrid_->font());
  linesGrid_->verticalHeader()->setDefaultSectionSize(linesGrid_->fontMetrics().height() + 8);

  // This list is in none of the layouts and starts hidden; a double click on it goes to
  // pickFromCustomerList.
  customerList_ = named<FlexGrid>(this, QStringLiteral("MSFlexGrid1"));
  customerList_->setCols(4);
  customerList_->setRows(2);
  customerList_->setFixedRows(1);
  customerList_->setFixedCols(0);
  customerList_->hide();

  // Hidden at this counter, and nothing shows them: salesperson, machine number, card and
  // voucher payment, the spare box in the toolbar.
  for (QWidget* w :
       {static_cast<QWidget*>(label_[2]), static_cast<QWidget*>(box_.salespersonCode),
        static_cast<QWidget*>(box_.salespersonName), static_cast<QWidget*>(picker_.salesperson),
        static_cast<QWidget*>(label_[3]), static_cast<QWidget*>(box_.machine),
        static_cast<QWidget*>(cardCheck_), static_cast<QWidget*>(box_.card),
        static_cast<QWidget*>(voucherCheck_), static_cast<QWidget*>(box_.voucher),
        static_cast<QWidget*>(box_.lockReason), static_cast<QWidget*>(packageCheck_)})
    w->hide();
  box_.card->setEnabled(false);
  // The toolbar is a temporary parent. In modes that check the balance, buildLayout puts the box
  // into the number row, which moves it out of the toolbar.
  box_.lockReason->setParent(toolbar1_);
  box_.lockReason->hide();
  // The viewer has no boxes for the discount, the invoiced and list prices, the address and
  // the invoiced total.
  if (mode_.readOnly)
    for (QWidget* w :
         {static_cast<QWidget*>(box_.discount), static_cast<QWidget*>(box_.invoicedPrice),
          static_cast<QWidget*>(box_.address), static_cast<QWidget*>(box_.listPrice),
          static_cast<QWidget*>(box_.invoicedTotal), static_cast<QWidget*>(label_[15]),
          static_cast<QWidget*>(label_[16]), static_cast<QWidget*>(label_[17]),
          static_cast<QWidget*>(label_[18]), static_cast<QWidget*>(label_[19])})
      w->setVisible(false);

  // Looks: the figures a cashier reads at a glance are large and blue, the totals stand out.
  for (QLineEdit* b : {box_.number, box_.date, box_.cashier}) {
    setPoints(b, 14);
    paint(b, kBlue, kGrey);
  }
  setPoints(box_.customerName, 14);
  paint(box_.customerName, kBlue, Qt::white);
  setPoints(box_.quantity, 14);
  setPoints(box_.total, 14, true);
  paint(box_.total, Qt::black, kLightBlue);
  setPoints(box_.cash, 14, true);
  paint(box_.cash, kBlue);
  setPoints(box_.outstanding, 14);
  paint(box_.outstanding, Qt::black, kLightBlue);
  setPoints(box_.invoicedTotal, 14);
  paint(box_.invoicedTotal, Qt::black, kLightBlue);
  for (int i : {11, 13}) {
    QPalette p = label_[i]->palette();
    p.setColor(QPalette::WindowText, Qt::red);
    label_[i]->setPalette(p);
  }
  for (int i : {11, 12, 13, 19}) setPoints(label_[i], 12, true);
  for (QLineEdit* b : {box_.total, box_.cash, box_.outstanding, box_.invoicedTotal, box_.quantity,
                       box_.price, box_.discount, box_.invoicedPrice, box_.listPrice})
    b->setAlignment(Qt::AlignRight);
  // These boxes show values of the slip and cannot be typed into. setSlipLocked leaves them out,
  // so unlocking the window for a new slip does not open them.
  for (QLineEdit* b :
       {box_.number, box_.date, box_.cashier, box_.total, box_.outstanding, box_.invoicedTotal})
    b->setReadOnly(true);

  // Enter moves on in the boxes whose Enter does nothing else.
  kv::forms::installEnterMovesOn({box_.customerCode, box_.price, box_.address});
  if (!mode_.entryOnEnter) kv::forms::installEnterMovesOn(box_.productCode);

  // Typing here enables save and cancel on a new slip too, whereas the customer boxes further down
  // do so only while trackChanges is set. The price boxes are not connected to boxChanged.
  for (QLineEdit* b :
       {box_.salespersonCode, box_.productCode, box_.quantity, box_.warehouse, box_.cash})
    connect(b, &QLineEdit::textChanged, this, [this, b] { boxChanged(b); });
  // The customer code has two handlers: this one marks a tracked slip as changed, the next one
  // enables the buttons.
  connect(box_.customerCode, &QLineEdit::textChanged, this, [this] {
    if (!filling_ && slip_.trackChanges) slip_.isDirty = true;
  });
  // Any change of a loaded slip may be saved, its customer's too.
  for (QLineEdit* b : {box_.telephone, box_.customerCode, box_.customerName, box_.address})
    connect(b, &QLineEdit::textChanged, this, [this] {
      if (filling_ || !slip_.trackChanges) return;
      setButton(kSave, true);
      setButton(kCancel, true);
    });

  // Entering a row fills the entry boxes from its line, and a click or double click puts the focus
  // on the quantity, ready for a change.
  connect(linesGrid_, &FlexGrid::enterCell, this, [this] { showLineInBoxes(linesGrid_->row()); });
  connect(linesGrid_, &FlexGrid::dblClick, this, [this] { box_.quantity->setFocus(); });
  connect(linesGrid_, &FlexGrid::clicked, this, [this] { box_.quantity->setFocus(); });
  connect(customerList_, &FlexGrid::dblClick, this, &Fpos::pickFromCustomerList);
  connect(packageCheck_, &QCheckBox::clicked, this, &Fpos::packageClicked);
  connect(picker_.salesperson, &QPushButton::clicked, this, &Fpos::pickSalesperson);
  connect(picker_.warehouse, &QPushButton::clicked, this, &Fpos::pickWarehouse);
  connect(picker_.customer, &QPushButton::clicked, this, &Fpos::pickCustomer);
  connect(picker_.product, &QPushButton::clicked, this, &Fpos::pickProduct);
}

void Fpos::buildLayout() {
  // stretchOf is the position of the widget that takes the spare width, and -1 means none does.
  // With {code, picker, name} and 2, the name box grows and the other two keep their size.
  auto row = [](std::initializer_list<QWidget*> widgets, int stretchOf = -1) {
    auto* h = new QHBoxLayout;
    h->setSpacing(4);
    int i = 0;
    for (QWidget* w : widgets) h->addWidget(w, i++ == stretchOf ? 1 : 0);
    return h;
  };
  auto frame = [this](int index) {
    auto* f = named<QFrame>(this, QStringLiteral("Frame%1").arg(index));
    f->setFrameShape(QFrame::StyledPanel);
    frame_[index] = f;
    return f;
  };

  // Number, salesperson, machine number and date in one row.
  QFrame* f1 = frame(1);
  auto* h1 = new QHBoxLayout(f1);
  h1->setContentsMargins(8, 4, 8, 4);
  h1->addWidget(label_[1]);
  h1->addWidget(box_.number, 2);
  h1->addSpacing(16);
  // buildControls has hidden the salesperson and machine controls. A Qt layout gives hidden
  // widgets no room, so they leave no gap in this row.
  h1->addWidget(label_[2]);
  h1->addWidget(box_.salespersonCode, 1);
  h1->addWidget(box_.salespersonName, 1);
  h1->addWidget(picker_.salesperson);
  h1->addWidget(label_[3]);
  h1->addWidget(box_.machine, 1);
  h1->addWidget(label_[4]);
  h1->addWidget(box_.date, 2);
  h1->addStretch(1);
  if (mode_.checksBalance) {
    // Why a loaded slip may not be changed, in red beside the number.
    h1->addWidget(box_.lockReason, 4);
    box_.lockReason->setReadOnly(true);
    paint(box_.lockReason, Qt::red);
    box_.lockReason->hide();
  }

  // Customer code, name, telephone and cashier; the address below.
  QFrame* f2 = frame(2);
  auto* g2 = new QGridLayout(f2);
  g2->setContentsMargins(8, 4, 8, 4);
  g2->setHorizontalSpacing(6);
  g2->addWidget(label_[6], 0, 0);
  g2->addLayout(row({box_.customerCode, picker_.customer, box_.customerName}, 2), 0, 1);
  g2->addWidget(label_[5], 0, 2);
  g2->addWidget(box_.telephone, 0, 3);
  g2->addWidget(label_[7], 0, 4);
  g2->addWidget(box_.cashier, 0, 5);
  g2->addWidget(label_[17], 1, 0);
  g2->addWidget(box_.address, 1, 1, 1, 5);
  g2->setColumnStretch(1, 4);
  g2->setColumnStretch(3, 2);
  g2->setColumnStretch(5, 2);
  // Measured in the box's own font: ten digits at the least and fourteen at the most. The name box
  // beside it has the stretch and takes what is left.
  box_.customerCode->setMinimumWidth(
      box_.customerCode->fontMetrics().horizontalAdvance(QStringLiteral("9999999999")));
  box_.customerCode->setMaximumWidth(
      box_.customerCode->fontMetrics().horizontalAdvance(QStringLiteral("99999999999999")));

  // The entry panel: product, quantity, prices and warehouse, then the totals.
  QFrame* f3 = frame(3);
  auto* g3 = new QGridLayout(f3);
  g3->setContentsMargins(8, 6, 8, 6);
  g3->setVerticalSpacing(6);
  // r is the current grid row, and the increment sits on the last widget of each row so that a
  // label and its box share one. Product code is row 0 and warehouse row 7; row 8 takes the spare
  // height, and the totals frame lands in row 9 at the bottom. A new row has to follow the same
  // pattern.
  int r = 0;
  g3->addWidget(label_[8], r, 0);
  g3->addLayout(row({box_.productCode, picker_.product}, 0), r++, 1);
  g3->addWidget(packageCheck_, r++, 1);
  g3->addWidget(label_[9], r, 0);
  g3->addWidget(box_.quantity, r++, 1);
  g3->addWidget(label_[18], r, 0);
  g3->addWidget(box_.listPrice, r++, 1);
  g3->addWidget(label_[15], r, 0);
  g3->addWidget(box_.discount, r++, 1);
  g3->addWidget(label_[14], r, 0);
  g3->addWidget(box_.price, r++, 1);
  g3->addWidget(label_[16], r, 0);
  g3->addWidget(box_.invoicedPrice, r++, 1);
  g3->addWidget(label_[10], r, 0);
  g3->addLayout(row({box_.warehouse, picker_.warehouse}, 0), r++, 1);
  g3->setRowStretch(r++, 1);

  QFrame* f4 = frame(4);
  auto* g4 = new QGridLayout(f4);
  g4->setContentsMargins(6, 6, 6, 6);
  g4->setVerticalSpacing(6);
  g4->addWidget(label_[11], 0, 0);
  g4->addWidget(box_.total, 0, 1);
  g4->addWidget(label_[12], 1, 0);
  g4->addWidget(box_.cash, 1, 1);
  g4->addWidget(label_[13], 2, 0);
  g4->addWidget(box_.outstanding, 2, 1);
  g4->addWidget(label_[19], 3, 0);
  g4->addWidget(box_.invoicedTotal, 3, 1);
  g4->addWidget(cardCheck_, 4, 0);
  g4->addWidget(box_.card, 4, 1);
  g4->addWidget(voucherCheck_, 5, 0);
  g4->addWidget(box_.voucher, 5, 1);
  g4->setColumnStretch(1, 1);
  g3->addWidget(f4, r, 0, 1, 2);
  // Leaves room for the widest total label and a negative amount with eight digits before the
  // decimal point, plus 60 pixels for margins and spacing.
  f3->setMinimumWidth(label_[11]->sizeHint().width() +
                      box_.total->fontMetrics().horizontalAdvance(QStringLiteral("-99999999.99")) +
                      60);

  auto* body = new QHBoxLayout;
  body->setSpacing(6);
  body->addWidget(linesGrid_, 1);
  body->addWidget(f3);

  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(6, 0, 6, 6);
  main->setSpacing(6);
  main->addWidget(toolbar1_);
  main->addWidget(f1);
  main->addWidget(f2);
  main->addLayout(body, 1);

  // The window opens wide enough to show every column of the lines beside the entry panel,
  // as far as the screen allows; on a smaller screen the lines scroll sideways instead of
  // disappearing under the panel.
  int gridWidth = 0;
  // This has to pick the same width list as SetupItemGrid, or the window would be sized for other
  // columns than the grid shows. The widths are in twips and are converted one by one.
  const QList<int> widths =
      mode_.storedValues ? counter::storedGridWidths() : counter::gridWidths(slip_.options());
  for (int w : widths) gridWidth += FlexGrid::twipsToPixels(w);
  // Adds the grid's frame on both sides, a vertical scroll bar and 4 pixels of slack, so that the
  // last column is not cut off.
  gridWidth += 2 * linesGrid_->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
  // Far less than the wanted width, so that the window can still be made narrower.
  linesGrid_->setMinimumWidth(FlexGrid::twipsToPixels(4000));
  // The 12 equals the left and right margins of 6 set on the main layout.
  QSize wanted(gridWidth + f3->minimumSizeHint().width() + body->spacing() + 12, 700);
  if (const QScreen* sc = screen()) wanted = wanted.boundedTo(sc->availableGeometry().size());
  // The screen limits the size first and the layout's minimum is applied last, so the minimum wins
  // where the two conflict. The constructor maximizes the window afterwards; this is its size when
  // it is not maximized.
  resize(wanted.expandedTo(minimumSizeHint()));
}

void Fpos::chainTabOrder() {
  QWidget* const order[] = {
      box_.customerCode, box_.customerName, box_.telephone,   box_.address,      box_.productCode,
      box_.quantity,     box_.listPrice,    box_.discount,    box_.price,        box_.invoicedPrice,
      box_.warehouse,    box_.cash,         linesGrid_,       box_.number,       box_.date,
      box_.cashier,      box_.total,        box_.outstanding, picker_.warehouse, picker_.customer,
      picker_.product};
  // Each call links one neighbouring pair, so the 21 controls need 20 calls, made from front to
  // back to form one chain.
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  // The window sees every key first: its filter sits on every control that takes keys.
  installEventFilter(this);
  // Qt calls the filter installed last first, so this one runs ahead of the Enter filters from
  // buildControls and has to be installed after them. findChildren sees the controls that exist
  // now; one created later needs the filter installed separately.
  for (QWidget* w : findChildren<QWidget*>())
    if (w->focusPolicy() != Qt::NoFocus) w->installEventFilter(this);
}

int Fpos::Fgi(int row, int col) const { return linesGrid_->Fgi(row, col); }

// Wipes the grid texts, so the lines of a slip that has some must be drawn again with
// showAllLines. The row count allows for the caption and one empty row: 60 lines give 62 rows,
// while 10 lines keep the minimum of 50.
void Fpos::SetupItemGrid() {
  linesGrid_->clearTexts();
  linesGrid_->setRows(std::max(kGridRows, slip_.lineCount() + 2));
  const QStringList& captions = counter::gridCaptions();
  const QList<int> widths =
      mode_.storedValues ? counter::storedGridWidths() : counter::gridWidths(slip_.options());
  const int cols = static_cast<int>(widths.size());
  linesGrid_->setCols(cols);
  // The width list decides how many columns there are; value() gives an empty caption if the
  // caption list is shorter.
  for (int c = 0; c < cols; ++c) {
    linesGrid_->setTextMatrix(0, c, captions.value(c));
    linesGrid_->setColWidth(c, widths.value(c));
  }
}

void Fpos::loadSlipState() {
  box_.machine->setText(kv::sys::GetMachineName());
  box_.card->setText(QStringLiteral("0"));
  // Visibility is set outright here, after buildControls has hidden these boxes for the viewer.
  // Without the readOnly test they would appear again in it.
  const bool invoiced = ls().optkdj == 1 && !mode_.readOnly;
  const bool discounts = ls().optzk == 1 && !mode_.readOnly;
  for (QWidget* w : {static_cast<QWidget*>(label_[16]), static_cast<QWidget*>(box_.invoicedPrice)})
    w->setVisible(invoiced);
  for (QWidget* w : {static_cast<QWidget*>(label_[19]), static_cast<QWidget*>(box_.invoicedTotal)})
    w->setVisible(invoiced && mode_.invoicedTotalShown);
  for (QWidget* w : {static_cast<QWidget*>(label_[18]), static_cast<QWidget*>(box_.listPrice),
                     static_cast<QWidget*>(label_[15]), static_cast<QWidget*>(box_.discount)})
    w->setVisible(discounts);
  NewPosSlip();
}

void Fpos::NewPosSlip() {
  QString warehouseCode, warehouseName;
  if (const auto first = products_->firstWarehouse()) {
    warehouseCode = first->first;
    warehouseName = first->second;
  }
  // startNew keeps the header's warehouse when the default has no code, so the one in the box is
  // put there first. Without a first warehouse the window therefore goes on with the one last
  // shown.
  slip_.header.warehouseCode = box_.warehouse->property("Tag").toString();
  slip_.header.warehouseName = box_.warehouse->text();
  slip_.startNew(products_->provisionalNumber(), ls().workdate, ls().curuser, warehouseCode,
                 warehouseName);
  slip_.header.address.clear();
  codeChanged_ = false;

  // Comes after startNew, because the row count is taken from the slip, which has no lines by now.
  SetupItemGrid();
  // An invalid index leaves the grid without a current row, so no old line stays selected.
  linesGrid_->setCurrentIndex(QModelIndex());
  customerList_->hide();
  showHeader();
  {
    // The blocker silences the check box. The line edits still send their signals, which the
    // handlers ignore while filling_ is set.
    const QSignalBlocker block(packageCheck_);
    filling_ = true;
    for (QLineEdit* b :
         {box_.salespersonCode, box_.salespersonName, box_.productCode, box_.quantity})
      b->clear();
    box_.price->setText(QStringLiteral("0"));
    box_.card->setText(QStringLiteral("0"));
    box_.voucher->setText(QStringLiteral("0"));
    packageCheck_->setChecked(false);
    packageCheck_->hide();
    filling_ = false;
  }
  cardCheck_->setEnabled(true);
  voucherCheck_->setEnabled(true);
  setSlipLocked(false);
  // Nothing can be saved, dropped or printed yet; boxChanged enables save and cancel at the first
  // typing.
  setButton(kSave, false);
  setButton(kCancel, false);
  setButton(kPrint, false);
  (mode_.newSlipFocusOnCode ? box_.productCode : box_.customerCode)->setFocus();
}

// filling_ is a plain flag and does not nest: it is false on return, so a caller that needs it
// must set it after this call, as NewPosSlip does. The totals are written after it is cleared
// because their boxes have no change handler.
void Fpos::showHeader() {
  const counter::SlipHeader& h = slip_.header;
  filling_ = true;
  box_.number->setText(h.number);
  box_.date->setText(kv::text::dateText(h.date));
  box_.telephone->setText(h.telephone);
  box_.customerCode->setText(h.customerCode);
  box_.customerName->setText(h.customerName);
  box_.cashier->setText(h.cashier);
  box_.address->setText(h.address);
  box_.warehouse->setText(h.warehouseName);
  // The box shows the name and its Tag property carries the code. readHeader takes both back, so
  // they must be set together.
  box_.warehouse->setProperty("Tag", h.warehouseCode);
  box_.cash->setText(h.cash);
  box_.outstanding->setText(h.outstanding);
  filling_ = false;
  showTotals();
}

void Fpos::showTotals() {
  box_.total->setText(slip_.header.total);
  box_.invoicedTotal->setText(slip_.header.invoicedTotal);
  box_.lockReason->setText(QStringLiteral("0"));
}

void Fpos::showLine(int row) {
  const CounterLine* l = slip_.line(row);
  if (!l) return;
  if (row >= linesGrid_->rows() - 1) linesGrid_->setRows(row + 2);  // one empty row stays below
  const QStringList cells = mode_.storedValues ? counter::storedGridRow(*l) : counter::gridRow(*l);
  for (int c = 0; c < linesGrid_->cols(); ++c) linesGrid_->setTextMatrix(row, c, cells.value(c));
}

// Writes the rows of existing lines only; rows left over from a longer slip are emptied by
// SetupItemGrid.
void Fpos::showAllLines() {
  for (int r = 1; r <= slip_.lineCount(); ++r) showLine(r);
}

void Fpos::showLineInBoxes(int row) {
  // The caption row and the empty rows hold no line: the boxes show none (nothing of the line
  // selected before stays to be taken for this row).
  const CounterLine* l = slip_.line(row);
  const counter::LineBoxes b = l ? counter::boxesOf(*l) : counter::LineBoxes{};
  const QSignalBlocker block(packageCheck_);
  filling_ = true;
  box_.productCode->setText(b.code);
  box_.quantity->setText(b.quantity);
  box_.warehouse->setText(b.warehouseName);
  box_.warehouse->setProperty("Tag", b.warehouseCode);
  // The two-decimal text goes to the box alone. The line keeps its own text, so the two may differ
  // although nothing was edited.
  box_.price->setText(money(b.price));
  box_.discount->setText(b.discount);
  box_.invoicedPrice->setText(money(b.invoicedPrice));
  box_.listPrice->setText(money(b.listPrice));
  packageCheck_->setChecked(b.packageChecked);
  packageCheck_->setVisible(b.packageVisible);
  filling_ = false;
  codeChanged_ = false;  // the code of a line shown is no new entry
}

// Run this before the slip's header is used for payment or saving, since typing alone does not
// reach it. Number, date, totals and the outstanding amount are not read back, because the slip is
// their source.
void Fpos::readHeader() {
  counter::SlipHeader& h = slip_.header;
  h.customerCode = box_.customerCode->text();
  h.customerName = box_.customerName->text();
  h.telephone = box_.telephone->text();
  h.address = box_.address->text();
  h.cashier = box_.cashier->text();
  // An empty row selected empties the warehouse box; new lines keep the slip's warehouse.
  if (!Trim(box_.warehouse->property("Tag").toString()).isEmpty()) {
    h.warehouseCode = box_.warehouse->property("Tag").toString();
    h.warehouseName = box_.warehouse->text();
  }
  h.cash = box_.cash->text();
  // Card and voucher are hidden but still read, since settleCash and the save subtract them;
  // NewPosSlip puts "0" in both.
  h.card = box_.card->text();
  h.voucher = box_.voucher->text();
}

// This makes the widgets inert and nothing more. Edits in the slip itself are stopped by
// CounterSlip::editable(), so the two have to be switched together, as the constructor does for an
// empty viewer.
void Fpos::setSlipLocked(bool locked) {
  // The boxes that describe the slip; the price boxes are as inert as the quantity once the
  // slip is saved or shown again.
  for (QLineEdit* b :
       {box_.salespersonCode, box_.salespersonName, box_.telephone, box_.customerCode,
        box_.customerName, box_.productCode, box_.quantity, box_.warehouse, box_.cash, box_.price,
        box_.discount, box_.invoicedPrice, box_.listPrice}) {
    b->setReadOnly(locked);
    // The palette is read and only its base colour replaced, so the blue text of the customer name
    // and cash boxes survives locking and unlocking.
    QPalette p = b->palette();
    p.setColor(QPalette::Base, locked ? kGrey : QColor(Qt::white));
    b->setPalette(p);
  }
  packageCheck_->setEnabled(!locked);
}

void Fpos::setButton(int index, bool enabled) {
  if (QAction* a = toolbar1_->button(index)) a->setEnabled(enabled);
}

// Handles typing in a box, not filling by code. codeChanged_ records that the product code was
// typed; showLineInBoxes and NewPosSlip reset it, so a code merely shown does not count as a new
// entry.
void Fpos::boxChanged(QLineEdit* box) {
  if (filling_) return;
  if (slip_.trackChanges) slip_.isDirty = true;
  if (box == box_.productCode) codeChanged_ = true;
  setButton(kSave, true);
  setButton(kCancel, true);
}

// For loaded slips the enabled state of the save button is itself the record of unsaved changes,
// so code that switches this button also decides whether closing asks first.
bool Fpos::hasUnsavedLines() const {
  // A loaded slip is unsaved once it was changed, which enables 保存.
  if (mode_.loadsHandedSlip) return toolbar1_->button(kSave)->isEnabled();
  // Text in the header boxes does not count for a new slip as long as it has no line. After a save
  // editable() is false, and the window may close with its lines still shown.
  return slip_.editable() && slip_.lineCount() > 0;
}

void Fpos::moveOn(QWidget* from) { kv::forms::focusNextControl(from); }

// A loaded slip can be closed with changes if mayDropChanges agrees. At the counter there is no
// such choice: while entered lines are unsaved, refuseLeaving runs and the window stays open.
void Fpos::closeEvent(QCloseEvent* e) {
  if (mode_.loadsHandedSlip) {
    if (hasUnsavedLines() && !mayDropChanges()) {
      e->ignore();
      return;
    }
    QWidget::closeEvent(e);
    return;
  }
  if (hasUnsavedLines()) {
    refuseLeaving();
    e->ignore();
    return;
  }
  QWidget::closeEvent(e);
}
