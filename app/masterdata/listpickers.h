#pragma once
// The list pickers every window uses to let the user choose one record: the choice comes back
// in the picker results of the login state, never as a return value.
//
//   ls().selbm   = column 0 of the picked row (the code)
//   ls().selname = column 1 of the picked row (the name)
//
// Both are emptied when the user leaves the picker without a pick, so a caller can read them
// straight after the call: empty means nothing was chosen.
#include <QString>

#include "app/masterdata/listqueries.h"
#include "platform/db/database.h"

class QWidget;

// Runs sql on the main database and lets the user pick a row of it in a modal list picker
// titled caption. The list shows one column per field, headed by the query's aliases, with
// the values trimmed and one empty row after the last record (picking it gives empty
// results). Columns beyond the second are shown but not returned.
//
// sql must be written into the program (masterdata::FixedSql takes string literals only): a
// value the user typed goes into params and is referred to by "?" in the query, and a typed
// text in a LIKE pattern is escaped with kv::db::likeEscape and matched with
// "LIKE ? ESCAPE '\'". The brand picker is
//   ShowList(masterdata::kBrandListSql, masterdata::kBrandListCaption);
// after which the brand name is in ls().selname.
// A query that cannot be run throws kv::db::Error to the caller, before any window shows.
void ShowList(masterdata::FixedSql sql, const QString& caption, const kv::db::Params& params = {},
              QWidget* parent = nullptr);

// Lets the user pick from the list of a kind (masterdata::kReferPerson: staff code and name,
// caption "人员选定"; masterdata::kReferWarehouse: warehouse code, name and address, caption
// "仓库选定") read from db, in a modal list picker showing the records untrimmed. The kind is
// compared without its surrounding blanks and regardless of letter case. For any other kind
// ("customer" among them) nothing is shown and selbm and selname stay as they were.
void ShowRefer(const kv::db::DatabasePtr& db, const QString& kind, QWidget* parent = nullptr);
