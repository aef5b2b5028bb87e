/*
 * Both functions open the recordset before they build the picker, so a failing query throws with
 * no window shown, and then move it into a modal Frmlq1.
 */
#include "app/masterdata/listpickers.h"

#include "app/masterdata/frmlq1.h"
#include "app/shell/loginstate.h"
#include "platform/db/recordset.h"

void ShowList(masterdata::FixedSql sql, const QString& caption, const kv::db::Params& params,
              QWidget* parent) {
  kv::db::Recordset rs = ls().maindb->openRecordset(sql.text(), params);
  Frmlq1 picker(Frmlq1::ListKind::Copied, parent);
  picker.setWindowTitle(caption);
  picker.setList(std::move(rs));
  picker.exec();
}

void ShowRefer(const kv::db::DatabasePtr& db, const QString& kind, QWidget* parent) {
  const std::optional<masterdata::ReferList> list = masterdata::referList(kind);
  // Leaves before the picker exists, which keeps the earlier results in the login state.
  if (!list) return;
  kv::db::Recordset rs = db->openRecordset(list->sql.text());
  Frmlq1 picker(Frmlq1::ListKind::Bound, parent);
  picker.setWindowTitle(list->caption);
  picker.setList(std::move(rs));
  picker.exec();
}
