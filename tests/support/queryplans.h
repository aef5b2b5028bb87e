#pragma once
// The statements a piece of code runs on a connection, with the engine's plan of each, so that
// a test can tell which indexes a read uses.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/db/database.h"

namespace kv::test {

struct PlannedStatement {
  QString sql;
  QStringList plan;  // the detail lines of EXPLAIN QUERY PLAN, in order
  QString planText() const { return plan.join(QLatin1Char('\n')); }
};

// Runs body and returns every statement it started on db, in order, each with its plan.
std::vector<PlannedStatement> statementsRunBy(kv::db::Database& db,
                                              const std::function<void()>& body);

// The plan of one statement (its parameters unbound).
QStringList queryPlan(kv::db::Database& db, const QString& sql);

}  // namespace kv::test
