#pragma once
struct sqlite3;

namespace kv::db {
// Registers the collation "GBK": texts compare by their code page 936 bytes, so Chinese names
// sort in the order the shop is used to.
void registerCollations(sqlite3* db);
}  // namespace kv::db
