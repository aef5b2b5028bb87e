/*
 * Ties the combo boxes of a document header to the kind's party rules. add resolves each rule's
 * column names once; read, focus, show and clear then walk the same list, so a box that was not
 * added takes no part.
 */
#include "app/documents/partylists.h"

#include <stdexcept>

#include "platform/db/recordset.h"
#include "platform/forms/codenamecombo.h"
#include "platform/text/vb.h"

namespace documents {

using kv::text::Trim;

namespace {

QString columnOf(const DocumentKind& kind, HeaderField field) {
  for (const HeaderColumn& c : kind.headerColumns)
    if (c.field == field) return c.column;
  throw std::logic_error("a header list's field has no column of the kind");
}

}  // namespace

PartyLists::PartyLists(const DocumentKind& kind) : kind_(kind) {}

void PartyLists::add(HeaderField nameField, kv::forms::CodeNameCombo* box) {
  for (const PartyRule& rule : kind_.parties) {
    if (rule.nameField != nameField) continue;
    // Keeps a pointer into kind_.parties, so that vector must not change while the lists exist.
    lists_.push_back(
        {&rule, columnOf(kind_, rule.codeField), columnOf(kind_, rule.nameField), box});
    return;
  }
  throw std::logic_error("a header list without a party rule of the kind");
}

void PartyLists::read(DocumentHeader& h) const {
  for (const List& l : lists_) {
    h.setText(l.rule->nameField, l.box->currentText());
    h.setText(l.rule->codeField, l.box->chosenCode());
  }
}

bool PartyLists::focus(HeaderField field) const {
  for (const List& l : lists_) {
    if (field != l.rule->codeField && field != l.rule->nameField) continue;
    l.box->setFocus();
    return true;
  }
  return false;
}

void PartyLists::show(const kv::db::Recordset* current) const {
  for (const List& l : lists_) {
    if (!current) {
      // Compares addresses, so only the box added for the kind's first rule is emptied.
      if (!kind_.parties.empty() && l.rule == &kind_.parties.front()) l.box->clearChoice();
      continue;
    }
    const QString name = current->value(l.nameColumn).toString();
    // If the code is found but its entry now bears another name, the stored name still wins
    // through showName.
    if (!l.box->selectCode(current->value(l.codeColumn).toString()) ||
        Trim(l.box->currentText()) != Trim(name))
      l.box->showName(name);
  }
}

void PartyLists::clear() const {
  for (const List& l : lists_) l.box->clearChoice();
}

}  // namespace documents
