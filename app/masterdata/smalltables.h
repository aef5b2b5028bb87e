#pragma once
// The three small master tables kept by one window design: suppliers (vendor), staff (zrbm)
// and sales methods (xshs). Each setting names the table, its fixed list query (whose aliases
// are the grid captions and the panel boxes' data fields), the panel, the toolbar and the few
// rules in which the three windows differ.
#include <QString>
#include <vector>

namespace masterdata {

enum class ToolAction { None, Add, Change, Delete, Help, Exit };

struct SmallTableSetting {
  QString caption;      // window caption
  QString table;        // the table written
  QString query;        // the list, in the order the database returns it
  QString gridName;     // object name of the list grid
  QString toolbarName;  // object name of the toolbar

  struct Column {
    QString caption;  // alias in the query
    int width;        // twips
  };
  std::vector<Column> columns;

  // A panel box: its index in the control array Text1, its data field and its label.
  struct Box {
    int index;
    QString field;
    QString label;
    bool wide;  // drawn wider than the others
  };
  std::vector<Box> panel;  // top to bottom, which is also the tab order

  QString okCaption;  // caption of Command1

  // Toolbar buttons by 1-based index (element 0 is button 1).
  struct Button {
    QString caption;
    bool visible;
    ToolAction action;
  };
  std::vector<Button> toolbar;

  QString codeRequired;    // refusal of an empty code at 确定; empty: an empty code is written
  bool askByName = false;  // the delete question names the stored name, not the code cell
  QString nameField;       // the field the delete question names when askByName
  bool rereadOnActivate = false;  // re-read the list whenever the window becomes active
  bool focusCodeOnAdd = false;    // 增加 puts the focus into the code box
  bool smallWindow = false;       // grid and panel lie directly on a small window
};

const SmallTableSetting& vendorSetting();  // suppliers, FrmVendor
const SmallTableSetting& zrglSetting();    // staff, Frmzrgl
const SmallTableSetting& xshsSetting();    // sales methods, Frmxshs

// The refusal of 确定 for the typed code, or an empty text when the panel may be written.
QString refusal(const SmallTableSetting& s, const QString& code);

// The question before a delete: "是否删除[" + the code cell without its outer blanks + "]?",
// or for a setting that asks by name "删除[" + the stored name + "]?".
QString deleteQuestion(const SmallTableSetting& s, const QString& codeCell,
                       const QString& storedName);

inline const QString kSmallTableSaveFailed = QStringLiteral("数据保存错误！请检查编码是否重复！");
inline const QString kSmallTableDeleteFailed = QStringLiteral("数据删除错误！");

}  // namespace masterdata
