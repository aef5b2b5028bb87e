#pragma once
// A list box of named records that keeps each entry's code beside its name: the user sees and
// types names, the window reads back the code of the entry chosen. Editable, and typed text
// that is none of the names is never added to the list.
#include <QComboBox>
#include <QString>
#include <QStringList>

namespace kv::forms {

class CodeNameCombo : public QComboBox {
  Q_OBJECT
 public:
  explicit CodeNameCombo(QWidget* parent = nullptr);

  void addEntry(const QString& code, const QString& name);
  // Adds one entry per row, from the row's members code and name.
  template <class Rows>
  void addEntries(const Rows& rows) {
    for (const auto& row : rows) addEntry(row.code, row.name);
  }
  QString codeAt(int index) const;
  // The code of every entry, in list order.
  QStringList codes() const;

  // The code of the entry whose name is the box's text, both without outer ASCII blanks: the
  // current entry when its name is that text, else the first entry of that name. Empty for a text
  // that names no entry; found tells the two apart where a code may itself be empty.
  QString chosenCode(bool* found = nullptr) const;

  // Selects the first entry named as name (outer blanks removed); with none, no entry is
  // selected and name stands in the box as given.
  void showName(const QString& name);
  // Selects the first entry whose code is code, outer blanks removed and letters compared
  // without regard to case; false (and the box as it was) when none has it.
  bool selectCode(const QString& code);
  // No entry selected and an empty text.
  void clearChoice();
};

}  // namespace kv::forms
