/*
 * The opener fills the boxes and sets Tag, and the first show turns Tag into adding_, which tells
 * save whether to add or change. save collects the boxes into a ProductCard, has readProductCard
 * check it into a ProductEntry, and writes that through list_, the opener's own list. A saved card
 * is locked until add() clears it for the next product. The buttons are labels over painted faces,
 * addressed by the Command values, and their clicks all arrive in labelClick.
 */
#include "app/masterdata/frmxpadd.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/masterdata/frmpb.h"
#include "app/masterdata/frmpb1.h"
#include "app/masterdata/listpickers.h"
#include "app/masterdata/products.h"
#include "app/shell/labelbutton.h"
#include "app/shell/loginstate.h"
#include "platform/forms/codenamecombo.h"
#include "platform/forms/datacontrol.h"
#include "platform/forms/enterfilter.h"
#include "platform/forms/namedwidgets.h"
#include "platform/forms/prompter.h"
#include "platform/forms/twips.h"
#include "platform/text/vb.h"

using kv::forms::named;
using kv::forms::ShowMsg;

namespace {

constexpr auto px = &kv::forms::twipsToPixels;

// The values index kCaptions, label10_, image2_ and the holders in buildControls, so all of these
// must keep the same order and the same eight entries.
enum Command {
  AddButton = 0,
  EditButton,
  SaveButton,
  CancelButton,
  ExitButton,
  SpareExit,
  AddCategoryButton,
  AddBrandButton
};

const char* const kCaptions[] = {"   &A 增加", "   &E 修改", "   &S 保存", "   &D 取消",
                                 "   &Q 退出", "   &Q 退出", "增加分类",   "增加品牌"};
const QColor kDesignColor(0, 192, 0);
const QString kSystem = QStringLiteral("系统");

// Only suggestions: the unit box is editable and takes other texts. The first entry is the one
// selectFirstUnit chooses.
const char* const kUnits[] = {"套", "台",   "米", "个", "条", "对",
                              "把", "公斤", "瓶", "斤", "包", "台"};

// Data field of each text box: the caption of the product list's column it writes.
const char* const kDataFields[] = {"商品编码", "商品名称", "销售价", "进价", "品牌"};

}  // namespace

// Only a reference to list is kept, so the opener's data control must outlive the card. The
// categories are loaded here so that the opener can call selectCategory before showing it.
Frmxpadd::Frmxpadd(kv::forms::DataControl& list, QWidget* parent) : QDialog(parent), list_(list) {
  setWindowTitle(QStringLiteral("商品编码"));
  buildControls();
  loadCategories();
}

void Frmxpadd::buildControls() {
  auto* title = named<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("商品编码管理"));
  QFont big = title->font();
  big.setPointSizeF(big.pointSizeF() * 1.6);
  big.setBold(true);
  title->setFont(big);
  title->setAlignment(Qt::AlignCenter);

  // The index is not the order on screen: 0 is the code, 1 the name, 2 the sales price, 3 the cost
  // and 4 the brand. fillFrom uses the DataField property to find the record field for each box.
  for (int i = 0; i < 5; ++i) {
    auto* box = named<QLineEdit>(this, QStringLiteral("Text1_%1").arg(i));
    box->setProperty("DataField", QString::fromUtf8(kDataFields[i]));
    box->setMinimumWidth(px(2800));
    box->installEventFilter(this);
    text1_.push_back(box);
  }
  text1_[0]->setText(QStringLiteral(" "));
  text1_[1]->setText(QStringLiteral(" "));
  text1_[4]->setText(QStringLiteral(" "));
  text1_[3]->setText(QStringLiteral("0 "));
  text1_[2]->setText(QStringLiteral("0"));

  auto* units = new QComboBox(this);
  units->setEditable(true);
  units->setInsertPolicy(QComboBox::NoInsert);
  categories_ = new kv::forms::CodeNameCombo(this);
  // The category box is reachable both as combo1_[1] and as categories_; the second keeps the type
  // that knows codes as well as names.
  combo1_ = {units, categories_};
  for (int i = 0; i < 2; ++i) {
    combo1_[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
    combo1_[static_cast<size_t>(i)]->setMinimumWidth(px(2800));
  }
  combo1_[0]->setProperty("DataField", QStringLiteral("单位"));
  combo1_[1]->setProperty("DataField", QStringLiteral("分类"));
  for (const char* unit : kUnits) combo1_[0]->addItem(QString::fromUtf8(unit));
  // Adding items to an empty combo box selects the first one, so the selection is taken back
  // before the blank text is set.
  combo1_[0]->setCurrentIndex(-1);
  combo1_[0]->setEditText(QStringLiteral(" "));
  kv::forms::installEnterMovesOn({combo1_[0], combo1_[1]});

  auto* command1 = kv::forms::namedButton(this, "Command1", QStringLiteral(">>"));
  command1->setFixedWidth(command1->fontMetrics().horizontalAdvance(QStringLiteral(">>")) + 16);
  connect(command1, &QPushButton::clicked, this, &Frmxpadd::pickBrand);

  // The label-buttons: a caption over a face, the hidden faces and the normal caption colour.
  auto* normal = named<QLabel>(this, QStringLiteral("imgButton_0"));
  normal->setPixmap(paintButtonFace(false));
  auto* pressed = named<QLabel>(this, QStringLiteral("imgButton_1"));
  pressed->setPixmap(paintButtonFace(true));
  normal->hide();
  pressed->hide();
  QWidget* holders[8] = {};
  // Each button is a fixed-size holder with the face and the caption at the same place. The pushes
  // happen in loop order, so index i means the same button in both vectors.
  for (int i = 0; i < 8; ++i) {
    auto* holder = new QWidget(this);
    const QSize size = paintButtonFace(false).size();
    holder->setFixedSize(size);
    auto* face = named<ClickableLabel>(holder, QStringLiteral("Image2_%1").arg(i));
    face->setPixmap(normal->pixmap());
    face->setScaledContents(true);
    face->setGeometry(0, 0, size.width(), size.height());
    auto* caption = named<ButtonCaption>(holder, QStringLiteral("Label10_%1").arg(i),
                                         QString::fromUtf8(kCaptions[i]));
    caption->setGeometry(0, 0, size.width(), size.height());
    LabelButtonSet::setTextColor(caption, kDesignColor);
    // The caption must lie above the face, which covers the whole holder.
    caption->raise();
    image2_.push_back(face);
    label10_.push_back(caption);
    holders[i] = holder;
  }
  auto* set = new LabelButtonSet(normal, pressed, label10_[SpareExit], this);
  for (int i = 0; i < 8; ++i) {
    set->add(label10_[static_cast<size_t>(i)], image2_[static_cast<size_t>(i)]);
    // SpareExit gets no click handler; it stays hidden.
    if (i != SpareExit)
      connect(label10_[static_cast<size_t>(i)], &ClickableLabel::clicked, this,
              [this, i] { labelClick(i); });
  }
  // Shown at design: 增加, 修改, 退出 and the two add buttons; 保存 and 取消 wait for a product.
  setButtonShown(SaveButton, false);
  setButtonShown(CancelButton, false);
  setButtonShown(SpareExit, false);

  // Makes a caption for the grid below; most of them need no object name.
  auto label = [this](const char* text, const char* name = "") {
    return named<QLabel>(this, QLatin1String(name), QString::fromUtf8(text));
  };
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(px(120));
  grid->setVerticalSpacing(px(150));
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  grid->addWidget(label("商品编码："), 0, 0, right);
  grid->addWidget(text1_[0], 0, 1);
  grid->addWidget(label("商品名称："), 1, 0, right);
  grid->addWidget(text1_[1], 1, 1);
  grid->addWidget(label("商品品牌：", "Label12"), 2, 0, right);
  auto* brandRow = new QHBoxLayout;
  brandRow->setSpacing(2);
  brandRow->addWidget(text1_[4], 1);
  brandRow->addWidget(command1);
  grid->addLayout(brandRow, 2, 1);
  grid->addWidget(holders[AddBrandButton], 2, 2);
  grid->addWidget(label("商品分类："), 3, 0, right);
  grid->addWidget(combo1_[1], 3, 1);
  grid->addWidget(holders[AddCategoryButton], 3, 2);
  grid->addWidget(label("商品单位："), 4, 0, right);
  grid->addWidget(combo1_[0], 4, 1);
  grid->addWidget(label("商品进价："), 5, 0, right);
  grid->addWidget(text1_[3], 5, 1);
  grid->addWidget(label("销售价格："), 6, 0, right);
  grid->addWidget(text1_[2], 6, 1);

  auto* commands = new QHBoxLayout;
  commands->setSpacing(px(150));
  commands->addStretch(1);
  // Hidden buttons take no room in this row, so the shown ones stay centred between the two
  // stretches.
  for (int i : {AddButton, EditButton, SaveButton, CancelButton, ExitButton})
    commands->addWidget(holders[i]);
  commands->addStretch(1);
  // This holder is in no layout; if shown, it would sit in the card's top left corner.
  holders[SpareExit]->hide();

  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(px(360), px(240), px(360), px(300));
  main->setSpacing(px(300));
  main->addWidget(title);
  main->addLayout(grid);
  main->addLayout(commands);
  // Ties the card to its size hint, so it cannot be resized by hand and adjusts when buttons
  // appear or go.
  main->setSizeConstraint(QLayout::SetFixedSize);

  // Follows the rows on screen: code, name, brand, category, unit, cost, price, and the brand list
  // button last.
  setTabOrder(text1_[0], text1_[1]);
  setTabOrder(text1_[1], text1_[4]);
  setTabOrder(text1_[4], combo1_[1]);
  setTabOrder(combo1_[1], combo1_[0]);
  setTabOrder(combo1_[0], text1_[3]);
  setTabOrder(text1_[3], text1_[2]);
  setTabOrder(text1_[2], command1);
}

// The holder is switched along with its two labels, as it is the holder that takes up room in the
// layout.
void Frmxpadd::setButtonShown(int index, bool shown) {
  const auto i = static_cast<size_t>(index);
  label10_[i]->setVisible(shown);
  image2_[i]->setVisible(shown);
  label10_[i]->parentWidget()->setVisible(shown);
}

// Clears first, because it runs again after categories were edited and would otherwise list them
// twice. No category is selected afterwards; the caller has to choose one.
void Frmxpadd::loadCategories() {
  categories_->clear();
  categories_->addEntries(masterdata::readCategories(*ls().maindb));
  categories_->setCurrentIndex(-1);
}

// The unit goes in as text, so one that is not in kUnits still shows. The category is not filled
// here; the opener follows with selectCategory.
void Frmxpadd::fillFrom(const kv::db::Recordset& product) {
  for (QLineEdit* box : text1_)
    box->setText(product.value(box->property("DataField").toString()).toString());
  combo1_[0]->setEditText(product.value(QStringLiteral("单位")).toString());
}

void Frmxpadd::selectCategory(const QString& code) { categories_->selectCode(code); }

void Frmxpadd::selectFirstUnit() { combo1_[0]->setCurrentIndex(0); }

// Later show events return early, so the buttons and adding_ keep the state that save or add()
// gave them. With Tag "A" the first save adds a product, with "B" it changes the list's current
// record.
void Frmxpadd::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (opened_) return;
  // The mode is the opener's, taken once: windows opened from the card (brands, categories,
  // the brand list) do not change what the next save does.
  opened_ = true;
  setButtonShown(SaveButton, true);
  setButtonShown(CancelButton, true);
  setButtonShown(AddButton, false);
  setButtonShown(EditButton, false);
  adding_ = Tag == QLatin1String("A");
}

// Enter moves to the next control instead of reaching the dialog, where it could press the default
// button; returning true ends its handling. A duplicate code keeps the focus where it is. The
// read-only test skips the check after a save, when the code in the box is already in the database
// and would be reported as a duplicate of itself.
bool Frmxpadd::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (box && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
      // A new code is checked whichever box Enter was pressed in.
      if (adding_ && !text1_[0]->isReadOnly() &&
          masterdata::productCodeExists(*ls().maindb, text1_[0]->text())) {
        ShowMsg(QStringLiteral("商品编码重复!"));
      } else {
        kv::forms::focusNextControl(box);
      }
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// 取消 and 退出 both close the card with reject, so the opener cannot tell from the result whether
// anything was saved and rereads its list in either case.
void Frmxpadd::labelClick(int index) {
  switch (index) {
    case AddButton:
      add();
      break;
    case SaveButton:
      save();
      break;
    case CancelButton:
      adding_ = true;
      reject();
      break;
    case ExitButton:
      reject();
      break;
    case AddCategoryButton:
      addCategory();
      break;
    case AddBrandButton:
      Frmpb1::showModal(this);
      break;
    default:
      break;
  }
}

// Unlocks and empties the text boxes that save locked. The unit and category boxes are left alone,
// so the next product starts with the same unit and category.
void Frmxpadd::add() {
  adding_ = true;
  setButtonShown(SaveButton, true);
  setButtonShown(CancelButton, true);
  setButtonShown(AddButton, false);
  setButtonShown(EditButton, false);
  for (QLineEdit* box : text1_) {
    box->setReadOnly(false);
    box->clear();
  }
  // Set after the loop, which has just cleared the two price boxes as well.
  text1_[3]->setText(QStringLiteral("0"));
  text1_[2]->setText(QStringLiteral("0"));
  text1_[0]->setFocus();
}

// A refusal or a database error returns early with the boxes still editable and 保存 still shown, so
// the user can correct the entry and save again. Only a completed write locks the card and offers
// 增加.
void Frmxpadd::save() {
  masterdata::ProductCard card;
  card.code = text1_[0]->text();
  card.name = text1_[1]->text();
  card.brand = text1_[4]->text();
  card.unit = combo1_[0]->currentText();
  // chosenCode also reports through its argument whether the category is a listed one, and the
  // check receives both.
  card.category = categories_->chosenCode(&card.categoryListed);
  card.cost = text1_[3]->text();
  card.price = text1_[2]->text();
  masterdata::ProductEntry e;
  // A refusal carries the message and the box to correct; without one, e holds the values to
  // write.
  if (const auto refusal = masterdata::readProductCard(card, &e)) {
    ShowMsg(refusal->message, kSystem);
    focusBox(refusal->box);
    return;
  }
  try {
    masterdata::writeProduct(list_.recordset(), adding_, e);
  } catch (const kv::db::Error& err) {
    ShowMsg(QStringLiteral("数据保存错误！") + err.text(), kSystem);
    return;
  }
  // The write went straight to the recordset, so the data control has to be told that its rows
  // changed.
  list_.rowsChanged();
  setButtonShown(SaveButton, false);
  setButtonShown(CancelButton, false);
  setButtonShown(AddButton, true);
  for (QLineEdit* box : text1_) box->setReadOnly(true);
  // After a change, too, the next product entered on this card is a new one.
  adding_ = true;
}

// The table is needed because text1_ has another order: the brand is third here but is text1_[4],
// while text1_[2] is the sales price.
void Frmxpadd::focusBox(masterdata::ProductBox box) {
  // In the order of masterdata::ProductBox: code, name, brand, category, 进价, 销售价.
  QWidget* const boxes[] = {text1_[0], text1_[1], text1_[4], categories_, text1_[3], text1_[2]};
  boxes[static_cast<size_t>(box)]->setFocus();
}

// The choice comes back in ls().selname, which the picker empties when it is left without a pick;
// the brand box is then emptied too. On a failed query the return keeps the brand as it was.
void Frmxpadd::pickBrand() {
  try {
    ShowList(masterdata::kBrandListSql, masterdata::kBrandListCaption, {}, this);
  } catch (const kv::db::Error& err) {
    ShowMsg(err.text(), kSystem);
    return;
  }
  text1_[4]->setText(ls().selname);
}

// Reloading drops the earlier selection, so the first category becomes the choice whatever was
// selected before; with no categories the box stays unselected.
void Frmxpadd::addCategory() {
  Frmpb::showModal(this);
  loadCategories();
  if (combo1_[1]->count() > 0) combo1_[1]->setCurrentIndex(0);
}
