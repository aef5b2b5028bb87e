/*
 * Replaces the main database file by a backup copy listed in the log. The copy goes to a temporary
 * file beside the main one, is tested there, and is renamed over the main file only after
 * confirmation; until then the main file is untouched. The connection in the login state is closed
 * for the exchange and opened again afterwards, so nothing that uses the old connection may be
 * kept across the call.
 */
#include "app/shell/restore.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/shell/backup.h"
#include "app/shell/dbfiles.h"
#include "app/shell/loginstate.h"
#include "platform/db/recordset.h"

namespace shell {

using kv::db::Database;

namespace {

// Makes paths comparable as text: "/b/./a.mdb" and "/b//a.mdb" both become "/b/a.mdb". Symbolic
// links are not resolved.
QString cleaned(const QString& file) { return QDir::cleanPath(QFileInfo(file).absoluteFilePath()); }

QString loggedFile(const kv::db::Recordset& rs) {
  return joinPath(rs.value(QStringLiteral("path")).toString().trimmed(),
                  rs.value(QStringLiteral("filename")).toString().trimmed());
}

void removeTemporary(const QString& temp) {
  QFile::remove(temp);
  // SQLite could apply a leftover journal to the next file of the same name.
  QFile::remove(temp + QStringLiteral("-journal"));
}

// Copies source to target (made anew, readable and writable by its owner only) and flushes it
// to disk. On failure returns false with the error number and text.
bool copySynced(const QString& source, const QString& target, RestoreResult& failure) {
  QFile in(source);
  QFile out(target);
  auto fail = [&](const QFile& f) {
    failure = {RestoreOutcome::Failed, static_cast<int>(f.error()),
               f.fileName() + QStringLiteral("：") + f.errorString()};
    return false;
  };
  if (!in.open(QIODevice::ReadOnly)) return fail(in);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return fail(out);
  out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  char buffer[1 << 16];
  for (;;) {
    const qint64 n = in.read(buffer, sizeof buffer);
    if (n < 0) return fail(in);
    if (n == 0) break;
    // A short write counts as a failure, so a full disk cannot pass as a finished copy.
    if (out.write(buffer, n) != n) return fail(out);
  }
  // Hands Qt's buffer to the system first, since fsync() covers only data the system already has.
  if (!out.flush()) return fail(out);
  if (::fsync(out.handle()) != 0) {
    failure = {RestoreOutcome::Failed, errno,
               target + QStringLiteral("：") + QString::fromLocal8Bit(std::strerror(errno))};
    return false;
  }
  return true;
}

// Whether the file is a database of the program in good order. Opening may bring the file's
// journal into the program's mode, so this runs on the private copy only.
bool isSoundMainDatabase(const QString& path, QString& why) {
  try {
    auto db = Database::open(path);
    // SQLite answers with the single text "ok" for a good file; otherwise the first problem found
    // becomes the reason.
    const QString check = db->scalar(QStringLiteral("PRAGMA integrity_check")).toString();
    if (check != QLatin1String("ok")) {
      why = check;
      return false;
    }
    // Every delivered table and column, as the start asks of the main file.
    const MissingLayoutPart missing = missingDeliveredPart(*db, QStringLiteral("main"));
    if (missing.any()) {
      // An empty column name means that the whole table is missing.
      why = missing.column.isEmpty()
                ? QStringLiteral("缺少数据表 %1").arg(missing.table)
                : QStringLiteral("数据表 %1 缺少字段 %2").arg(missing.table, missing.column);
      return false;
    }
    return true;
  } catch (const kv::db::Error& e) {
    why = e.text();
    return false;
  }
}

// Flushes the folder entry, so that the rename itself survives a power failure. Errors are
// ignored, as the exchange has already taken place.
void syncFolder(const QString& folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::vector<LoggedCopy> loggedCopies(Database& sysdb, int limit) {
  std::vector<LoggedCopy> copies;
  auto rs =
      sysdb.openRecordset(QStringLiteral("SELECT ddate, path, filename FROM bak1 ORDER BY ddate"));
  // An empty log has no last row to move to.
  if (rs.eof()) return copies;
  // Walks the ascending rows backwards, so the newest come first and the limit drops the oldest:
  // days 1, 2, 3 with limit 2 give 3, then 2.
  for (rs.moveLast(); !rs.bof() && static_cast<int>(copies.size()) < limit; rs.movePrevious())
    copies.push_back({rs.value(QStringLiteral("ddate")).toString(), loggedFile(rs)});
  return copies;
}

bool isLogged(Database& sysdb, const QString& file) {
  // Both sides are cleaned, so another spelling of a logged path still matches.
  const QString wanted = cleaned(file);
  auto rs = sysdb.openRecordset(QStringLiteral("SELECT path, filename FROM bak1"));
  for (; !rs.eof(); rs.moveNext())
    if (cleaned(loggedFile(rs)) == wanted) return true;
  return false;
}

namespace {

RestoreResult replaceMainFile(const QString& typed, const std::function<RestoreAnswer()>& confirm) {
  const QString file = typed.trimmed();
  if (file.isEmpty()) return {RestoreOutcome::NoFile, 0, QString()};
  if (!isLogged(*ls().sysdb, file)) return {RestoreOutcome::NotLogged, 0, file};

  const QString mainPath = mainFilePath();
  // Lies in the main file's folder because rename() cannot move a file between file systems.
  const QString temp = mainPath + QStringLiteral(".restore");
  // Clears what an interrupted restore may have left.
  removeTemporary(temp);
  RestoreResult result;
  if (!QFileInfo(file).isFile())
    return {RestoreOutcome::Failed, ENOENT,
            file + QStringLiteral("：") + QString::fromLocal8Bit(std::strerror(ENOENT))};
  if (!copySynced(file, temp, result)) {
    removeTemporary(temp);
    return result;
  }
  QString why;
  if (!isSoundMainDatabase(temp, why)) {
    removeTemporary(temp);
    return {RestoreOutcome::NotSound, 0, why};
  }
  // Asked only once the copy has proved usable, and while the old connection is still open.
  // Without a callback the answer is Go.
  const RestoreAnswer answer = confirm ? confirm() : RestoreAnswer::Go;
  if (answer != RestoreAnswer::Go) {
    removeTemporary(temp);
    return {answer == RestoreAnswer::Busy ? RestoreOutcome::Busy : RestoreOutcome::Declined, 0,
            QString()};
  }

  // The connection is closed while its file is exchanged, and opened again on what is there.
  ls().maindb.reset();
  result = {RestoreOutcome::Restored, 0, QString()};
  if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(mainPath).constData()) !=
      0) {
    // Saved at once, because later calls may overwrite errno.
    const int err = errno;
    result = {RestoreOutcome::Failed, err,
              mainPath + QStringLiteral("：") + QString::fromLocal8Bit(std::strerror(err))};
    // After a failed rename the old main file is still in place and is opened again below.
    removeTemporary(temp);
  } else {
    syncFolder(QFileInfo(mainPath).absolutePath());
  }
  try {
    // Runs after a failed rename too, so that the program gets its connection back.
    ls().maindb = Database::open(mainPath);
    // A copy made by an earlier version of the program gets the current layout, as at start.
    if (result.outcome == RestoreOutcome::Restored)
      upgradeDatabases(*ls().maindb, *ls().sysdb, ls().iniPath, [](const QString& e) {
        qWarning("upgrade check after a restore: %s", qUtf8Printable(e));
      });
  } catch (const kv::db::Error& e) {
    // An error while opening or upgrading turns Restored into Failed, although the file has been
    // exchanged by then. An earlier rename error is kept, as it came first.
    if (result.outcome == RestoreOutcome::Restored)
      result = {RestoreOutcome::Failed, e.code(), e.text()};
  }
  return result;
}

}  // namespace

// Turns database errors and other standard exceptions, including those from confirm, into a Failed
// result. The database error is caught first to keep its code.
RestoreResult restoreMainFile(const QString& file, const std::function<RestoreAnswer()>& confirm) {
  try {
    return replaceMainFile(file, confirm);
  } catch (const kv::db::Error& e) {
    return {RestoreOutcome::Failed, e.code(), e.text()};
  } catch (const std::exception& e) {
    return {RestoreOutcome::Failed, 0, QString::fromLocal8Bit(e.what())};
  }
}

}  // namespace shell
