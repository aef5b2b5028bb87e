/*
 * Fills a small code table in a temporary database, sets up four pickers, two of them on that
 * table, and logs what they emit. addPicker wires the signals before data is loaded, so events
 * raised by loading would reach the log too. The KeyDown handler also leads back into the picker,
 * moving its choice with the arrow keys. The first picker must be given the database before the
 * second loads, because both read the shared one.
 */
#include "controls/demo/codepickerform.h"

#include <QLabel>
#include <QListWidget>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include "controls/codepicker/pellory.h"

namespace demo {

using codepicker::Pellory;

// Makes 3 groups, 9 kinds and 36 items, 48 rows in all. A code starts with its parent's code, and
// the zero padding keeps text order and tree order alike: item 3 of kind 2 of group 1 is 010203.
void CodePickerForm::fillCodeTable(kv::db::Database& db) {
  db.execute("CREATE TABLE kmb (kmbh TEXT COLLATE NOCASE PRIMARY KEY, kmmc TEXT)");
  const QStringList groups{"食品", "日用", "文具"};
  const QStringList kinds{"一类", "二类", "三类"};
  const QStringList items{"甲", "乙", "丙", "丁"};
  for (int g = 0; g < groups.size(); ++g) {
    const QString gc = QStringLiteral("%1").arg(g + 1, 2, 10, QChar('0'));
    db.execute("INSERT INTO kmb VALUES (?, ?)", {gc, groups[g]});
    for (int k = 0; k < kinds.size(); ++k) {
      const QString kc = gc + QStringLiteral("%1").arg(k + 1, 2, 10, QChar('0'));
      db.execute("INSERT INTO kmb VALUES (?, ?)", {kc, groups[g] + kinds[k]});
      for (int i = 0; i < items.size(); ++i)
        db.execute("INSERT INTO kmb VALUES (?, ?)",
                   {kc + QStringLiteral("%1").arg(i + 1, 2, 10, QChar('0')),
                    groups[g] + kinds[k] + items[i]});
    }
  }
}

CodePickerForm::CodePickerForm(QWidget* parent) : QWidget(parent), events_(new QListWidget) {
  setObjectName(QStringLiteral("frmCodePicker"));
  setWindowTitle(QStringLiteral("代码参照"));
  // dir_ is declared before db_, so the form lets go of the database before the directory is
  // removed.
  db_ = kv::db::Database::open(dir_.filePath(QStringLiteral("codes.db")),
                               kv::db::Database::Mode::CreateIfMissing);
  fillCodeTable(*db_);
  events_->setObjectName(QStringLiteral("lstEvents"));

  auto* layout = new QVBoxLayout(this);
  auto* tree =
      addPicker(QStringLiteral("Pellory1"), QStringLiteral("类别："), codepicker::ButtonTree);
  tree->OpenDatabaseByObj(db_);
  // showRootOnly reads the description during loading, so it is set before InitCodeRule.
  tree->setRootDesc(QStringLiteral("全部类别"));
  tree->InitCodeRule(QStringLiteral("SELECT kmbh, kmmc FROM kmb ORDER BY kmbh"));
  auto* list =
      addPicker(QStringLiteral("Pellory2"), QStringLiteral("大类："), codepicker::ButtonList);
  list->InitCodeRule(
      QStringLiteral("SELECT kmbh, kmmc FROM kmb WHERE length(kmbh) = 2 ORDER BY kmbh"));
  addPicker(QStringLiteral("Pellory3"), QStringLiteral("日期："), codepicker::ButtonCalendar);
  auto* calc =
      addPicker(QStringLiteral("Pellory4"), QStringLiteral("金额："), codepicker::ButtonCalculator);
  calc->setEditType(codepicker::EditDouble);
  // addPicker gives each picker this form as its parent, which is how they are found here.
  for (auto* picker : findChildren<Pellory*>()) layout->addWidget(picker);
  layout->addWidget(new QLabel(QStringLiteral("事件：")));
  layout->addWidget(events_, 1);
  resize(420, 480);
}

Pellory* CodePickerForm::addPicker(const QString& name, const QString& caption, int style) {
  auto* picker = new Pellory(this);
  picker->setObjectName(name);
  picker->setCaption(caption);
  picker->setButtonStyle(style);
  picker->setMinimumHeight(26);
  // The handlers capture the name and the picker by value, since they outlive this call.
  connect(picker, &Pellory::NodeClick, this, [this, picker, name](QTreeWidgetItem* n) {
    log(name, QStringLiteral("NodeClick(%1) 代码 %2 层 %3")
                  .arg(Pellory::keyOf(n), picker->CurrentNodeKey)
                  .arg(picker->CurrentLevel));
  });
  connect(picker, &Pellory::Change, this, [this, picker, name] {
    log(name, QStringLiteral("Change 文本 %1 代码 %2").arg(picker->Text(), picker->CurrentNodeKey));
  });
  connect(picker, &Pellory::ButtonClick, this, [this, name] { log(name, "ButtonClick"); });
  connect(picker, &Pellory::OnlyShowText, this, [this, name] { log(name, "OnlyShowText"); });
  connect(picker, &Pellory::Collapse, this, [this, name] { log(name, "Collapse"); });
  connect(picker, &Pellory::KeyDown, this, [this, picker, name](int& code, int& shift) {
    log(name, QStringLiteral("KeyDown(%1, %2)").arg(code).arg(shift));
    // The arrows move the choice through the tree, as a host form does.
    if ((code == 38 || code == 40) && !picker->CurrentNodeKey.isEmpty()) {
      // A copy goes in because RetYouWantNodeKey puts the prefix on its argument, while
      // CurrentNodeKey has to stay without it.
      QString key = picker->CurrentNodeKey;
      picker->RetYouWantNodeKey(key, code == 40 ? codepicker::Down : codepicker::Up);
    }
  });
  return picker;
}

void CodePickerForm::log(const QString& picker, const QString& event) {
  events_->addItem(picker + QStringLiteral(": ") + event);
  events_->scrollToBottom();
}

}  // namespace demo
