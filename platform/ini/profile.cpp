#include "platform/ini/profile.h"

#include <QFile>
#include <QList>
#include <QSaveFile>

#include "platform/text/codepage.h"
#include "platform/text/displaywidth.h"

namespace kv::ini {
namespace {

// The profile functions read into a buffer of 144 bytes, one of them the closing NUL.
constexpr int kValueBytes = 143;
const QByteArray kNewLine = QByteArrayLiteral("\r\n");

// One line of the file as stored: its bytes and the line end that followed them ("\r\n",
// "\n", or nothing for a last line without one). Lines not written to are copied back as is.
struct Line {
  QByteArray text;
  QByteArray end;
};

// What a line means to the profile functions.
struct Entry {
  enum Kind { Other, Section, Key } kind = Other;
  QString name;
  QString value;
  bool blank = false;
};

// Where section and key stand in the file; -1 when missing. insertAt is the line before which
// a new key of the section goes: after its last line that is not blank.
struct Location {
  qsizetype section = -1;
  qsizetype key = -1;
  qsizetype insertAt = -1;
  QString keyName;
  QString value;
};

bool isProfileBlank(QChar c) {
  const char16_t u = c.unicode();
  return u == u' ' || u == u'\t' || u == u'\r' || u == u'\n' || u == u'\v' || u == u'\f';
}

QStringView trimBlanks(QStringView s) {
  qsizetype b = 0;
  qsizetype e = s.size();
  while (b < e && isProfileBlank(s[b])) ++b;
  while (e > b && isProfileBlank(s[e - 1])) --e;
  return s.sliced(b, e - b);
}

char16_t asciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c; }

bool sameName(QStringView a, QStringView b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (asciiLower(a[i].unicode()) != asciiLower(b[i].unicode())) return false;
  return true;
}

Entry parse(const Line& line) {
  const QString text = kv::text::fromGbk(line.text);
  const QStringView s = trimBlanks(text);
  Entry entry;
  entry.blank = s.isEmpty();
  if (entry.blank || s.front() == u';') return entry;
  if (s.front() == u'[') {
    const qsizetype close = s.indexOf(u']');
    if (close < 0) return entry;
    entry.kind = Entry::Section;
    entry.name = trimBlanks(s.sliced(1, close - 1)).toString();
    return entry;
  }
  entry.kind = Entry::Key;
  const qsizetype eq = s.indexOf(u'=');
  entry.name = trimBlanks(eq < 0 ? s : s.first(eq)).toString();
  if (eq >= 0) entry.value = trimBlanks(s.sliced(eq + 1)).toString();
  return entry;
}

Location locate(const QList<Line>& lines, const QString& section, const QString& key) {
  Location at;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const Entry entry = parse(lines[i]);
    if (entry.kind == Entry::Section) {
      if (at.section >= 0) break;  // the end of the first matching section
      if (sameName(entry.name, section)) at.section = at.insertAt = i;
      continue;
    }
    if (at.section < 0) continue;
    if (!entry.blank) at.insertAt = i;
    if (entry.kind == Entry::Key && at.key < 0 && sameName(entry.name, key)) {
      at.key = i;
      at.keyName = entry.name;
      at.value = entry.value;
    }
  }
  if (at.insertAt >= 0) ++at.insertAt;
  return at;
}

// Reads the whole file; a missing file reads as empty. False when it exists but cannot be
// read, so that nothing is written over it.
bool readFile(const QString& path, QByteArray& data, bool& exists) {
  QFile file(path);
  exists = file.exists();
  data.clear();
  if (!exists) return true;
  if (!file.open(QIODevice::ReadOnly)) return false;
  data = file.readAll();
  return file.error() == QFileDevice::NoError;
}

QList<Line> splitLines(const QByteArray& data) {
  QList<Line> lines;
  qsizetype start = 0;
  while (start < data.size()) {
    const qsizetype nl = data.indexOf('\n', start);
    if (nl < 0) {
      lines.append({data.sliced(start), {}});
      break;
    }
    const bool cr = nl > start && data[nl - 1] == '\r';
    const qsizetype textEnd = cr ? nl - 1 : nl;
    lines.append({data.sliced(start, textEnd - start), cr ? kNewLine : QByteArray("\n")});
    start = nl + 1;
  }
  return lines;
}

QByteArray joinLines(const QList<Line>& lines) {
  QByteArray out;
  for (const Line& line : lines) out += line.text + line.end;
  return out;
}

// Inserts a new line before position pos, ending the line before it first if it had no end.
void insertLine(QList<Line>& lines, qsizetype pos, const QByteArray& text) {
  if (pos > 0 && lines[pos - 1].end.isEmpty()) lines[pos - 1].end = kNewLine;
  lines.insert(pos, {text, kNewLine});
}

QString oneLine(QString s) {
  s.replace(u'\r', u' ');
  s.replace(u'\n', u' ');
  return s;
}

QString unquoted(const QString& value) {
  const qsizetype n = value.size();
  if (n > 1 && value.front() == value.back() && (value.front() == u'"' || value.front() == u'\''))
    return value.sliced(1, n - 2);
  return value;
}

QString readValue(const QString& section, const QString& key, const QString& path) {
  QByteArray data;
  bool exists = false;
  if (!readFile(path, data, exists)) return {};
  const Location at = locate(splitLines(data), section, key);
  if (at.key < 0) return {};
  const QByteArray bytes = kv::text::toGbk(unquoted(at.value));
  return kv::text::fromGbk(kv::text::cutGbk(bytes, kValueBytes));
}

}  // namespace

QString GetIniString(const QString& section, const QString& key, const QString& defaultValue,
                     const QString& path) {
  const QString value = readValue(section, key, path);
  if (!value.isEmpty()) return value;
  WriteIniString(section, key, defaultValue, path);
  return defaultValue;
}

void WriteIniString(const QString& section, const QString& key, const QString& value,
                    const QString& path) {
  QByteArray data;
  bool exists = false;
  if (!readFile(path, data, exists)) return;
  QList<Line> lines = splitLines(data);
  const QString sectionName = oneLine(section);
  const QString keyName = oneLine(key);
  const Location at = locate(lines, sectionName, keyName);

  const auto keyLine = [&](const QString& name) {
    return kv::text::toGbk(QString(name + u'=' + oneLine(value)));
  };
  if (at.key >= 0) {
    lines[at.key].text = keyLine(at.keyName);  // the name keeps its spelling in the file
  } else if (at.section >= 0) {
    insertLine(lines, at.insertAt, keyLine(keyName));
  } else {
    insertLine(lines, lines.size(), kv::text::toGbk(QString(u'[' + sectionName + u']')));
    insertLine(lines, lines.size(), keyLine(keyName));
  }

  const QByteArray out = joinLines(lines);
  if (exists && out == data) return;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return;
  if (file.write(out) != out.size()) {
    file.cancelWriting();
    return;
  }
  file.commit();
}

}  // namespace kv::ini
