#pragma once
// The raw sqlite3 side of the benchmarks: the few calls every raw writer repeats.
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace bench::raw {

// Stops the benchmark on an unexpected result code: a raw side that fails measures nothing.
inline void check(sqlite3* h, int rc, int expected, const char* what) {
  if (rc != expected) {
    std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(h));
    std::abort();
  }
}

inline void prepare(sqlite3* h, sqlite3_stmt*& st, const char* sql) {
  check(h, sqlite3_prepare_v2(h, sql, -1, &st, nullptr), SQLITE_OK, sql);
}

inline void reset(sqlite3_stmt* st) {
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
}

// Binds UTF-8 text that outlives the statement's next step.
inline void text(sqlite3_stmt* st, int i, const std::string& s) {
  sqlite3_bind_text(st, i, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
}

// Takes the next document number inside the open transaction: counter is the prepared
// "UPDATE maxdh SET maxdh = maxdh + 1 WHERE lp = ?", serial the prepared read-back
// "SELECT maxdh FROM maxdh WHERE lp = ?"; the number is prefix + 7 digits.
inline std::string takeNumber(sqlite3* h, sqlite3_stmt* counter, sqlite3_stmt* serial,
                              const std::string& counterName, const char* prefix) {
  reset(counter);
  text(counter, 1, counterName);
  check(h, sqlite3_step(counter), SQLITE_DONE, "counter");
  reset(serial);
  text(serial, 1, counterName);
  check(h, sqlite3_step(serial), SQLITE_ROW, "serial");
  char number[32];
  std::snprintf(number, sizeof number, "%s%07lld", prefix,
                static_cast<long long>(sqlite3_column_double(serial, 0) + 0.5));
  return number;
}

}  // namespace bench::raw
