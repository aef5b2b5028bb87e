#pragma once
// Pellory, the hierarchical code picker: a caption, an edit box and a small button inside the
// box's right end. The button drops down a code tree or a flat list filled from a table of the
// host's database (deeper levels load as their parents are clicked), or opens the calendar or
// the calculator. The choice reaches the host through properties and events.
#include <korvane/platform/db/database.h>
#include <korvane/platform/db/recordset.h>

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QVariant>
#include <QWidget>
#include <optional>
#include <vector>

#include "coderow.h"
#include "enums.h"
#include "export.h"
#include "propertybag.h"

class QLabel;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace codepicker {

class Gandry;

// Tree relationships for AddNode.
enum TreeRelationship : int {
  tvwFirst = 0,
  tvwLast = 1,
  tvwNext = 2,
  tvwPrevious = 3,
  tvwChild = 4
};

class CODEPICKER_EXPORT Pellory : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString Text READ Text WRITE setText)
  Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
  Q_PROPERTY(bool ButtonVisible READ ButtonVisible WRITE setButtonVisible)
  Q_PROPERTY(int ButtonStyle READ ButtonStyle WRITE setButtonStyle)
  Q_PROPERTY(bool Enable READ Enable WRITE setEnable)
  Q_PROPERTY(int MaxLength READ MaxLength WRITE setMaxLength)
  Q_PROPERTY(bool Locked READ Locked WRITE setLocked)
  Q_PROPERTY(QString ToolTip READ ToolTip WRITE setToolTip)
  Q_PROPERTY(int SelStart READ SelStart WRITE setSelStart)
  Q_PROPERTY(int SelLength READ SelLength WRITE setSelLength)
  Q_PROPERTY(int LineStyle READ LineStyle WRITE setLineStyle)
  Q_PROPERTY(int Style READ Style WRITE setStyle)
  Q_PROPERTY(int AX_Top READ AX_Top WRITE setAX_Top)
  Q_PROPERTY(QString RootDesc READ RootDesc WRITE setRootDesc)
  Q_PROPERTY(int ParentHigh READ ParentHigh WRITE setParentHigh)
  Q_PROPERTY(int EditType READ EditType WRITE setEditType)
  Q_PROPERTY(int PointNum READ PointNum WRITE setPointNum)
  Q_PROPERTY(QColor BackColor READ BackColor)
  Q_PROPERTY(int BorderStyle READ BorderStyle)
  Q_PROPERTY(QPixmap Picture READ Picture WRITE setPicture)
  Q_PROPERTY(QString BadString READ BadString WRITE setBadString)
  Q_PROPERTY(int ListIndex READ ListIndex WRITE setListIndex)
  Q_PROPERTY(double Max READ Max WRITE setMax)
  Q_PROPERTY(double Min READ Min WRITE setMin)
  Q_PROPERTY(int AllowMaxLevel READ AllowMaxLevel WRITE setAllowMaxLevel)
  Q_PROPERTY(QString PasswordChar READ PasswordChar WRITE setPasswordChar)
  Q_PROPERTY(QString CtlString READ CtlString WRITE setCtlString)

 public:
  explicit Pellory(QWidget* parent = nullptr);
  ~Pellory() override;

  // Public state the host reads and writes freely.
  QString CurrentNodeKey;
  int CurrentLevel = 0;
  bool bCanSelectRoot = false;
  int MaxLevel = 0;

  // Properties. Every write ends with propertyChanged under the property's name.
  QString Text() const;
  void setText(const QString& s);
  QString Caption() const;
  void setCaption(const QString& s);
  QColor BackColor() const;
  void setOcxBackColor(const QColor& c);
  QPixmap Picture() const { return picture_; }
  void setPicture(const QPixmap& p);
  int BorderStyle() const;
  bool ButtonVisible() const { return buttonVisible_; }
  void setButtonVisible(bool v);
  int ButtonStyle() const { return buttonStyle_; }
  void setButtonStyle(int v);
  bool Enable() const { return enable_; }
  void setEnable(bool v);
  int MaxLength() const;
  void setMaxLength(int v);
  bool Locked() const;
  void setLocked(bool v);
  QString ToolTip() const { return toolTip_; }
  void setToolTip(const QString& s);
  int SelStart() const;
  void setSelStart(int v);
  int SelLength() const;
  void setSelLength(int v);
  int LineStyle() const { return lineStyle_; }
  void setLineStyle(int v);
  int Style() const { return style_; }
  void setStyle(int v);
  int AX_Top() const { return axTop_; }
  void setAX_Top(int v);
  QString RootDesc() const { return rootDesc_; }
  void setRootDesc(const QString& s);
  int ParentHigh() const { return parentHigh_; }
  void setParentHigh(int v);
  // Reading the kind also puts the edit box back to it (after the calendar or the calculator
  // filled the box with their own kind).
  int EditType();
  void setEditType(int v);
  int PointNum() const;
  void setPointNum(int v);
  QString BadString() const;
  void setBadString(const QString& s);
  int ListIndex() const { return listIndex_; }
  void setListIndex(int v);
  double Max() const { return max_; }
  void setMax(double v);
  double Min() const { return min_; }
  void setMin(double v);
  int AllowMaxLevel() const { return allowMaxLevel_; }
  void setAllowMaxLevel(int v);
  QString PasswordChar() const;
  void setPasswordChar(const QString& s);
  QString CtlString() const { return ctlString_; }
  void setCtlString(const QString& s);

  // The property bag: a new control, loading with the host's form, saving with it.
  void InitProperties();
  void ReadProperties(const PropertyBag& bag);
  void WriteProperties(PropertyBag& bag) const;

  // The database every picker of the host reads. A file that cannot be opened is reported in
  // a box and the database held before stays.
  void OpenDatabase(const QString& dbFilename);
  void OpenDatabaseByObj(const kv::db::DatabasePtr& dbDatabase);

  // Code rules: a SELECT of code and description gives the levels and the first level under
  // the root (a flat list in list mode, or for a SELECT of one field).
  void InitCodeRule(const QString& sSql);
  void InitAllCodeRule(const QString& sSql);
  // A flat list, one item per record, in list mode. Failures go to the caller.
  void InitSingleCodeRule(const QString& sSql);
  static QString GetAnyString(const QString& s, int iLocate,
                              const QString& sChar = QStringLiteral(","));
  // The deepest level reached by the codes under a code, counting the code's own level.
  int CurrenctNodeMaxLevel(const QString& sKey);

  // Trees from the host's recordsets: categories (codes nesting by prefix) and their items,
  // under the five field names of sRule ("catcode|cattext|itemcat|itemcode|itemtext").
  // Failures go to the caller, leaving the nodes added so far.
  void InitPellory(kv::db::Recordset& recFirst, kv::db::Recordset& recSecond, const QString& sRule);
  void InitPellory_FourP(kv::db::Recordset& recTree);

  // Node operations.
  void AddNode(const QVariant& uvdRelative = {}, const QVariant& uvdRelationShip = {},
               const QVariant& uvdKey = {}, const QVariant& uvdText = {},
               const QVariant& uvdImage = {}, const QVariant& uvdSelectImage = {});
  void RemoveNode(const QVariant& Index);
  void ClearNode(bool bShowWarnMsg);
  int NodeCount() const;
  QString NodeText(const QString& Index) const;
  void NodeVisible(bool bVisible, const QString& sNodeKey);
  void SetTreeVisible(bool bVisible);
  void AddItem(const QString& Item);
  void RemoveItem(int Index);
  // Moves the choice one node down or up from the node of sCurNodeKey (which comes back as
  // "R" + the code) and shows it in the box; gives the key of the node moved to, or nothing.
  QString RetYouWantNodeKey(QString& sCurNodeKey, int uvdWant);

  // Lays the face out again.
  void Resize(bool bResize = true);
  // Shows the about box.
  void About();

  // The drop-down and the node-click handling, as the button, F2 and a click run them.
  void ToggleTreeDropDown();
  void clickNode(QTreeWidgetItem* node);
  void PreloadNodes();
  QString CurrentKey() const { return currentKey_; }
  QTreeWidget* tree() const;
  QTreeWidgetItem* node(const QString& key) const;
  static QString keyOf(const QTreeWidgetItem* node);

 Q_SIGNALS:
  void Expand(QTreeWidgetItem* Node);
  void DblClick();
  void NodeClick(QTreeWidgetItem* Node);
  void KeyUp(int& KeyCode, int& Shift);
  void KeyPress(int& KeyAscii);
  void KeyDown(int& KeyCode, int& Shift);
  void Change();
  void ButtonClick();
  void OnlyShowText();
  void Collapse();
  // The container's notice that a property changed.
  void propertyChanged(const QString& name);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  // A node by its position (from 1, in the order added) or by its key.
  QTreeWidgetItem* nodeAt(const QVariant& indexOrKey) const;
  // Sets a property's value and tells the container.
  template <class T>
  void assign(T& field, const T& value, const char* name) {
    field = value;
    Q_EMIT propertyChanged(QString::fromLatin1(name));
  }
  void buildCodeRule(const QString& sSql, bool listShortcut);
  void showRootOnly();
  void setEditTypeFrom(const kv::db::Recordset& rs);
  QTreeWidgetItem* addTreeNode(const QString& parentKey, const QString& key, const QString& text);
  void forgetNode(QTreeWidgetItem* node);
  void removeAllNodes();
  int depthOf(const QTreeWidgetItem* node) const;
  int indexOf(const QTreeWidgetItem* node) const;
  void applyTreeLook();
  void layoutFace();
  void updateEditToolTip();
  void buttonClick();
  void treeDoubleClick();
  void editChange();
  void editGotFocus();
  void editKeyDown(int& KeyCode, int& Shift);
  void editKeyPress(int& KeyAscii);
  void SelectNodeByText(const QString& t);
  // Puts the tree where the drop-down opens: below the picker or above it.
  void placeTree();
  void hideTree();
  void focusMoved(QWidget* from, QWidget* to);
  bool holdsFocus(QWidget* w) const;

  QLabel* lblCase;
  Gandry* txtCase;
  QToolButton* cmdCase;
  // The drop-down: a pop-up window of its own, owned by the picker.
  QTreeWidget* tvCase;
  QPixmap picture_;

  bool buttonVisible_ = true;
  int buttonStyle_ = 0;
  bool enable_ = true;
  QString toolTip_;
  int lineStyle_ = 1;
  int style_ = 7;
  int axTop_ = 0;
  QString rootDesc_;
  int parentHigh_ = 0;
  int editType_ = 0;
  int listIndex_ = 0;
  double max_ = 999999999999999.0;
  double min_ = -32767.0;
  int allowMaxLevel_ = -1;
  QString ctlString_;
  QColor ocxBackColor_;
  int savedTop_ = 0;
  qint64 maxValue_ = 0;
  qint64 minValue_ = 0;

  QString currentKey_;
  QStringList codeLevels_{QString()};
  QString sourceSql_;
  std::optional<std::vector<CodeRow>> sourceRows_;
  int sourceFieldCount_ = 0;
  bool nodesPreloaded_ = false;

  // Nodes in the order they were added, and by key.
  std::vector<QTreeWidgetItem*> nodes_;
  QHash<QString, QTreeWidgetItem*> byKey_;
};

}  // namespace codepicker
