#pragma once
// The customer picker of the sales windows, writing its choice into a box.

class QLineEdit;
class QWidget;
namespace kv::forms {
class CodeNameCombo;
}

namespace sales {

// The customer picker; a choice puts the customer's name into box, a cancel changes nothing.
void pickCustomerInto(QLineEdit* box, QWidget* parent);
// The same into a customer list: a choice selects the entry of the customer's code (so of that
// customer also when two share a name); a cancel, or a code the list lacks, changes nothing.
void pickCustomerInto(kv::forms::CodeNameCombo* box, QWidget* parent);

}  // namespace sales
