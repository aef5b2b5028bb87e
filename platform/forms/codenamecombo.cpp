/*
 * Each entry's name is the item text and its code the item data, so lookups by either end at an
 * index that leads to the other.
 */
#include "platform/forms/codenamecombo.h"

#include "platform/text/vb.h"

namespace kv::forms {

using kv::text::Trim;

CodeNameCombo::CodeNameCombo(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  // Otherwise Enter on an unknown name would add an item that has no code.
  setInsertPolicy(QComboBox::NoInsert);
}

void CodeNameCombo::addEntry(const QString& code, const QString& name) { addItem(name, code); }

QString CodeNameCombo::codeAt(int index) const { return itemData(index).toString(); }

QStringList CodeNameCombo::codes() const {
  QStringList out;
  for (int i = 0; i < count(); ++i) out << codeAt(i);
  return out;
}

QString CodeNameCombo::chosenCode(bool* found) const {
  const QString text = Trim(currentText());
  const auto named = [&](int i) { return Trim(itemText(i)) == text; };
  // The current entry is tried first because names may repeat: with two entries of one name,
  // picking the second must give the second's code.
  int i = currentIndex();
  if (i < 0 || !named(i)) {
    i = 0;
    while (i < count() && !named(i)) ++i;
    if (i == count()) i = -1;
  }
  if (found) *found = i >= 0;
  return i >= 0 ? codeAt(i) : QString();
}

void CodeNameCombo::showName(const QString& name) {
  const int i = findText(Trim(name), Qt::MatchExactly);
  setCurrentIndex(i);
  // Comes after setCurrentIndex, since selecting -1 empties the edit text.
  if (i < 0) setEditText(name);
}

bool CodeNameCombo::selectCode(const QString& code) {
  const QString wanted = Trim(code);
  for (int i = 0; i < count(); ++i) {
    if (Trim(codeAt(i)).compare(wanted, Qt::CaseInsensitive) == 0) {
      setCurrentIndex(i);
      return true;
    }
  }
  return false;
}

void CodeNameCombo::clearChoice() {
  setCurrentIndex(-1);
  setEditText(QString());
}

}  // namespace kv::forms
