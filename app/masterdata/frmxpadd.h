#pragma once
// The product card: enters new products or changes one product of the list of the window that
// opened it (the product list or the product picker). The opener fills the boxes, sets Tag
// ("A" add, anything else change) and shows the card modally; the card writes into the
// opener's own product list and stays open after a save, so that products can be entered one
// after another.
#include <QDialog>
#include <QString>
#include <vector>

#include "app/masterdata/products.h"
#include "platform/db/recordset.h"

class QComboBox;
class QLineEdit;
class ButtonCaption;
class ClickableLabel;

namespace kv::forms {
class CodeNameCombo;
class DataControl;
}  // namespace kv::forms

class Frmxpadd : public QDialog {
  Q_OBJECT
 public:
  // list carries the opener's product list (masterdata::openProducts); in change mode its
  // current record is the product to change.
  explicit Frmxpadd(kv::forms::DataControl& list, QWidget* parent = nullptr);

  // "A" adds, any other text changes; read once, when the card is first shown.
  QString Tag;

  QLineEdit* text1(int index) const { return text1_[static_cast<size_t>(index)]; }
  QComboBox* combo1(int index) const { return combo1_[static_cast<size_t>(index)]; }

  // Fills the text boxes and the unit box from the fields of a product record.
  void fillFrom(const kv::db::Recordset& product);
  // Selects the category with the code in the category box (nothing when it is not listed).
  void selectCategory(const QString& code);
  // Selects the first unit of the unit box.
  void selectFirstUnit();

  bool adding() const { return adding_; }

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void loadCategories();
  void setButtonShown(int index, bool shown);
  void labelClick(int index);
  void add();
  void save();
  void pickBrand();
  void addCategory();
  void focusBox(masterdata::ProductBox box);  // where a refused save sends the user

  kv::forms::DataControl& list_;
  std::vector<QLineEdit*> text1_;                   // Text1(0) .. Text1(4)
  std::vector<QComboBox*> combo1_;                  // Combo1(0) units, Combo1(1) categories
  kv::forms::CodeNameCombo* categories_ = nullptr;  // Combo1(1)
  std::vector<ButtonCaption*> label10_;             // Label10(0) .. Label10(7)
  std::vector<ClickableLabel*> image2_;             // Image2(0) .. Image2(7)
  bool adding_ = true;
  bool opened_ = false;
};
