#pragma once
// The customer table kf as the customer window shows it: the fixed list query, whose aliases
// are both the grid captions and the data fields of the card's boxes, the card's layout and
// the window's rules.
#include <QString>
#include <vector>

namespace masterdata::customers {

// The list of every customer, in the order the database returns them.
extern const QString kQuery;

struct Column {
  QString caption;  // alias in the query
  int width;        // twips
};
const std::vector<Column>& columns();  // grid columns 0..6

// A box of the card: its index in the control array Text1, its label, its data field and its
// place on the card (row 0..2, column 0..2, columns spanned).
struct Box {
  int index;
  QString label;
  QString field;
  int row, col, span;
};
const std::vector<Box>& boxes();  // in tab order

inline constexpr int kCodeBox = 2;  // Text1(2), the customer code

// The refusal of a save, or an empty text when the record may be written.
QString refusal(const QString& code);

// The question before a delete: the code cell of the row without its outer blanks.
QString deleteQuestion(const QString& codeCell);

inline const QString kNotSaved = QStringLiteral("数据未保存");
inline const QString kNotSavedTitle = QStringLiteral("系统");
inline const QString kSaveFailed = QStringLiteral("数据保存错误！请检查编码是否重复！");
inline const QString kDeleteFailed = QStringLiteral("数据删除错误！");

}  // namespace masterdata::customers
