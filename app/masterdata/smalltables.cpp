/*
 * Describes three small master tables as data, so that one window design can serve them. Each make
 * function fills a SmallTableSetting, and the matching accessor builds it on its first call and
 * then returns the same static object. Within a setting, the query's aliases must equal the column
 * captions and the panel fields, since records are read and written under those names. refusal and
 * deleteQuestion turn a setting's rules into the texts shown to the user.
 */
#include "app/masterdata/smalltables.h"

#include "platform/text/vb.h"

namespace masterdata {

namespace {

using Button = SmallTableSetting::Button;

// 打印 shown, 预览 and 保存 hidden: the toolbar of the supplier and staff windows.
std::vector<Button> eightButtons() {
  // The order matters, because the window numbers the buttons from 1 in this sequence, hidden ones
  // included: 增加 is button 3 and 帮助 button 7. Dropping a hidden entry would shift the numbers of
  // those after it.
  return {{QStringLiteral("打印"), true, ToolAction::None},
          {QStringLiteral("预览"), false, ToolAction::None},
          {QStringLiteral("增加"), true, ToolAction::Add},
          {QStringLiteral("修改"), true, ToolAction::Change},
          {QStringLiteral("删除"), true, ToolAction::Delete},
          {QStringLiteral("保存"), false, ToolAction::None},
          {QStringLiteral("帮助"), true, ToolAction::Help},
          {QStringLiteral("退出"), true, ToolAction::Exit}};
}

SmallTableSetting makeVendor() {
  SmallTableSetting s;
  s.caption = QStringLiteral("供应商管理");
  s.table = QStringLiteral("vendor");
  s.query = QStringLiteral(
      "select cvencode as 供商编码,cvenname as 供商名称,cvenderr as 供商地址,cventel as "
      "供商电话,cvenlxr as 联系人 from vendor  ");
  s.gridName = QStringLiteral("MSFGd1");
  s.toolbarName = QStringLiteral("Toolbar1");
  // One entry per query column, in the same order. These widths add up to 9000 twips, from which
  // the window works out the grid's minimum width.
  s.columns = {{QStringLiteral("供商编码"), 1400},
               {QStringLiteral("供商名称"), 2400},
               {QStringLiteral("供商地址"), 1400},
               {QStringLiteral("供商电话"), 2400},
               {QStringLiteral("联系人"), 1400}};
  // The leading number is the index of the box, not its place on the panel. The address has index
  // 4 but stands third, so Tab visits 0, 1, 4, 2, 3. Index 0 has to be the code, because the
  // window passes box 0 to refusal.
  s.panel = {{0, QStringLiteral("供商编码"), QStringLiteral("供商编码："), false},
             {1, QStringLiteral("供商名称"), QStringLiteral("供商名称："), false},
             {4, QStringLiteral("供商地址"), QStringLiteral("供商地址："), true},
             {2, QStringLiteral("供商电话"), QStringLiteral("供商电话："), false},
             {3, QStringLiteral("联系人"), QStringLiteral("联系人："), false}};
  s.okCaption = QStringLiteral("&Y 确定");
  s.toolbar = eightButtons();
  // Only this setting fills codeRequired. For the other two tables refusal lets an empty code
  // through, and it is then up to the database whether the record is accepted.
  s.codeRequired = QStringLiteral("供商编码必须录入");
  s.rereadOnActivate = true;
  s.focusCodeOnAdd = true;
  return s;
}

SmallTableSetting makeZrgl() {
  SmallTableSetting s;
  s.caption = QStringLiteral("职员管理");
  s.table = QStringLiteral("zrbm");
  s.query = QStringLiteral("select zrbm as 职员编码,zrname as 职员名称,tel as 电话 from zrbm ");
  s.gridName = QStringLiteral("MSFGd1");
  s.toolbarName = QStringLiteral("Toolbar1");
  s.columns = {{QStringLiteral("职员编码"), 1400},
               {QStringLiteral("职员名称"), 2400},
               {QStringLiteral("电话"), 1400}};
  s.panel = {{0, QStringLiteral("职员编码"), QStringLiteral("职员编码："), false},
             {1, QStringLiteral("职员名称"), QStringLiteral("职员名称："), false},
             {2, QStringLiteral("电话"), QStringLiteral("电话："), false}};
  s.okCaption = QStringLiteral("&Y 确定");
  s.toolbar = eightButtons();
  s.rereadOnActivate = true;
  s.focusCodeOnAdd = true;
  return s;
}

SmallTableSetting makeXshs() {
  SmallTableSetting s;
  s.caption = QStringLiteral("销售方式");
  s.table = QStringLiteral("xshs");
  s.query = QStringLiteral("select xsbm as 销售方式编码,xsname as 销售名称 from xshs");
  s.gridName = QStringLiteral("MSFlexGrid1");
  s.toolbarName = QStringLiteral("Toolbar2");
  s.columns = {{QStringLiteral("销售方式编码"), 1600}, {QStringLiteral("销售名称"), 2400}};
  // Field and label differ here: the field must match the alias 销售方式编码 in the query, while the
  // label 编码： is only what the user sees.
  s.panel = {{0, QStringLiteral("销售方式编码"), QStringLiteral("编码："), false},
             {1, QStringLiteral("销售名称"), QStringLiteral("名称："), false}};
  s.okCaption = QStringLiteral("&Y 确定 ");
  // This toolbar has no 保存 entry, so 帮助 is button 6 here and not 7. The window goes by the action
  // of an entry, not by a fixed number, and so copes with both layouts.
  s.toolbar = {{QStringLiteral("打印"), false, ToolAction::None},
               {QStringLiteral("预览"), false, ToolAction::None},
               {QStringLiteral("增加"), true, ToolAction::Add},
               {QStringLiteral("修改"), true, ToolAction::Change},
               {QStringLiteral("删除"), true, ToolAction::Delete},
               {QStringLiteral("帮助"), true, ToolAction::Help},
               {QStringLiteral("退出"), true, ToolAction::Exit}};
  // askByName needs nameField with it: the window reads that field from the current record to get
  // the name for the question.
  s.askByName = true;
  s.nameField = QStringLiteral("销售名称");
  s.smallWindow = true;
  return s;
}

}  // namespace

const SmallTableSetting& vendorSetting() {
  static const SmallTableSetting s = makeVendor();
  return s;
}

const SmallTableSetting& zrglSetting() {
  static const SmallTableSetting s = makeZrgl();
  return s;
}

const SmallTableSetting& xshsSetting() {
  static const SmallTableSetting s = makeXshs();
  return s;
}

QString refusal(const SmallTableSetting& s, const QString& code) {
  // The text is empty in two cases: the setting demands no code, or the code holds more than
  // blanks. For suppliers a code of two blanks returns 供商编码必须录入.
  if (s.codeRequired.isEmpty() || !kv::text::Trim(code).isEmpty()) return QString();
  return s.codeRequired;
}

QString deleteQuestion(const SmallTableSetting& s, const QString& codeCell,
                       const QString& storedName) {
  // The stored name goes in untrimmed and the code cell is ignored; a name 零售 gives 删除[零售]?.
  if (s.askByName) return QStringLiteral("删除[") + storedName + QStringLiteral("]?");
  return QStringLiteral("是否删除[") + kv::text::Trim(codeCell) + QStringLiteral("]?");
}

}  // namespace masterdata
