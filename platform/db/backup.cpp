/*
 * Copies a live database into a .part file beside the target and puts it in the target's place
 * with a rename. The order is fixed: copy, close, flush, rename, flush the folder. Each failure up
 * to the rename goes through one lambda, which removes the .part file before the error is thrown.
 */
#include "platform/db/backup.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <memory>

namespace kv::db {

namespace {

constexpr int kBusyRetries = 100;  // with 50 ms pauses: about five seconds
constexpr int kBusyPauseMs = 50;

struct Closer {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};

// Flushes a file, or a folder's entries, to disk.
bool syncToDisk(const QString& path, bool folder) {
  const int fd = ::open(QFile::encodeName(path).constData(),
                        O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

void removeTemporary(const QString& part) {
  QFile::remove(part);
  QFile::remove(part + QStringLiteral("-journal"));
}

}  // namespace

void backupTo(Database& source, const QString& targetPath) {
  const QFileInfo target(targetPath);
  const QString folder = target.absolutePath();
  const QString part = target.absoluteFilePath() + QStringLiteral(".part");
  auto failure = [&](int code, const QString& detail) {
    removeTemporary(part);
    return Error(QStringLiteral("无法写入备份文件：%1\n%2").arg(targetPath, detail), code);
  };
  if (!QFileInfo(folder).isDir()) throw failure(SQLITE_CANTOPEN, QStringLiteral("文件夹不存在"));

  removeTemporary(part);  // left over from an earlier attempt that was cut short
  std::unique_ptr<sqlite3, Closer> dest;
  {
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(QFile::encodeName(part).constData(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually hands out a handle even when opening fails, so it is taken over before the
    // check and gets closed either way.
    dest.reset(raw);
    if (rc != SQLITE_OK)
      throw failure(
          rc, raw ? QString::fromUtf8(sqlite3_errmsg(raw)) : QString::fromUtf8(sqlite3_errstr(rc)));
  }
  QFile::setPermissions(part, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  sqlite3_extended_result_codes(dest.get(), 1);
  sqlite3_exec(dest.get(), "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);

  sqlite3_backup* copy = sqlite3_backup_init(dest.get(), "main", source.handle(), "main");
  if (!copy) {
    // Code and text belong to the handle, so they are read before it is closed; it is closed
    // before failure() removes the file.
    const int code = sqlite3_extended_errcode(dest.get());
    const QString text = QString::fromUtf8(sqlite3_errmsg(dest.get()));
    dest.reset();
    throw failure(code, text);
  }
  int rc = SQLITE_OK;
  for (int tries = 0;; ++tries) {
    // -1 asks for all remaining pages in one step; a busy or locked database is tried again after
    // a pause, up to 100 times.
    rc = sqlite3_backup_step(copy, -1);
    if ((rc != SQLITE_BUSY && rc != SQLITE_LOCKED) || tries >= kBusyRetries) break;
    sqlite3_sleep(kBusyPauseMs);
  }
  // Called also after a failed step: it frees the copy, which must happen before dest is closed.
  const int finished = sqlite3_backup_finish(copy);
  if (rc != SQLITE_DONE || finished != SQLITE_OK) {
    const int code = rc != SQLITE_DONE ? rc : sqlite3_extended_errcode(dest.get());
    dest.reset();
    throw failure(code, QString::fromUtf8(sqlite3_errstr(code)));
  }
  // Plain sqlite3_close() reports a connection that is still in use, where the deleter's
  // sqlite3_close_v2() would return OK.
  if (sqlite3_close(dest.release()) != SQLITE_OK)
    throw failure(SQLITE_IOERR, QStringLiteral("无法关闭备份文件"));

  if (!syncToDisk(part, false)) throw failure(SQLITE_IOERR_FSYNC, QStringLiteral("无法写入磁盘"));
  // Both names are in one folder, so the rename replaces the target in one step.
  if (std::rename(QFile::encodeName(part).constData(),
                  QFile::encodeName(target.absoluteFilePath()).constData()) != 0)
    throw failure(SQLITE_CANTOPEN, QStringLiteral("无法替换已有的文件"));
  syncToDisk(folder, true);
}

}  // namespace kv::db
