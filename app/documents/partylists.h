#pragma once
// The code-and-name lists of a document header, one for each PartyRule of the kind the window
// gives a list (supplier, customer, receiving and issuing warehouse): the user sees and types
// names, the header gets the name and the code of the entry chosen.
//
// A stored document shows in a list by one rule: the entry of its stored code while that entry
// bears the stored name, so that of two entries of one name the stored one is shown and a
// change keeps its code; else the first entry of the stored name; else the name alone.
#include <QString>
#include <vector>

#include "app/documents/documentheader.h"
#include "app/documents/documentkind.h"

namespace kv::db {
class Recordset;
}
namespace kv::forms {
class CodeNameCombo;
}

namespace documents {

class PartyLists {
 public:
  // The kind must outlive the lists.
  explicit PartyLists(const DocumentKind& kind);

  // Keeps box as the list of the kind's rule whose name field is nameField (the window makes
  // and places it).
  void add(HeaderField nameField, kv::forms::CodeNameCombo* box);

  // The name (the box's text) and the code of the chosen entry of every list, into h.
  void read(DocumentHeader& h) const;
  // Gives the focus to the list of a rule's code or name field; false when it has none.
  bool focus(HeaderField field) const;
  // Shows the stored document of the header list's current record. Without one (nullptr) the
  // list of the kind's first rule is emptied with the header boxes; the others keep what they
  // showed.
  void show(const kv::db::Recordset* current) const;
  // Empties every list for a new document.
  void clear() const;

 private:
  struct List {
    const PartyRule* rule;
    QString codeColumn, nameColumn;  // of the header table
    kv::forms::CodeNameCombo* box;
  };
  const DocumentKind& kind_;
  std::vector<List> lists_;
};

}  // namespace documents
