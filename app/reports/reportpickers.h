#pragma once
// The picker buttons of the report windows' filter panels: each shows its picker modally and
// writes the choice into its filter box. A picker left without a choice changes nothing.
#include <QString>

class QLineEdit;
class QPushButton;
class QWidget;

namespace reports {

// A picker button of a filter panel: a narrow ">>" named name.
QPushButton* pickerButton(QWidget* panel, const QString& name);

// The product picker; the box receives the picked product's code.
void pickProductInto(QLineEdit* box, QWidget* parent);
// The brand list "品牌选择"; the box receives the picked brand's name (products, and the
// stored queries over them, hold the brand by name).
void pickBrandInto(QLineEdit* box, QWidget* parent);

}  // namespace reports
