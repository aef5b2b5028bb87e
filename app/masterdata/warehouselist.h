#pragma once
// The warehouse table as its list window and card show it: the fixed list query (its aliases
// are the grid captions and the card boxes' data fields), the card's boxes and the rules.
#include <QString>
#include <vector>

namespace masterdata {

// Tells the warehouse card whether it adds (0) or changes (non-zero) a warehouse. The list
// window sets it before it opens the card; the card sets it back to 0 after a write.
extern int whedit;

namespace warehouses {

// Every warehouse, in the order the database returns them.
extern const QString kQuery;

struct Column {
  QString caption;  // alias in the query
  int width;        // twips
};
const std::vector<Column>& columns();  // grid columns 0..5

// A box of the card, in index (and tab) order: its label and its data field.
struct Box {
  QString label;
  QString field;
};
const std::vector<Box>& boxes();  // Text1(0) .. Text1(5)

inline constexpr int kCodeBox = 0;
inline constexpr int kNameBox = 1;
inline const QString kNameField = QStringLiteral("仓库名称");

// The refusal of a save, or an empty text when the record may be written.
QString refusal(const QString& code, const QString& name);

// The question before a delete, naming the warehouse by its name as stored.
QString deleteQuestion(const QString& name);

inline const QString kSaveFailed = QStringLiteral("仓库编码重复或其他错误，不能保存！");
inline const QString kDeleteFailed = QStringLiteral("数据删除错误！");
inline const QString kAskSave = QStringLiteral("是否保存？ ");

}  // namespace warehouses
}  // namespace masterdata
