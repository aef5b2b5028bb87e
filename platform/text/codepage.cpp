#include "platform/text/codepage.h"

#include <iconv.h>

#include <QList>
#include <cerrno>
#include <mutex>

namespace kv::text {
namespace {

// iconv descriptors are not thread-safe; the program has one UI thread, but tests and
// the sort collation may call from elsewhere, so each direction is guarded.
struct Converter {
  iconv_t cd;
  std::mutex m;
  Converter(const char* to, const char* from) : cd(iconv_open(to, from)) {}
  ~Converter() {
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
  }
};

Converter& toGbkConv() {
  static Converter c("GBK", "UTF-8");
  return c;
}
Converter& fromGbkConv() {
  static Converter c("UTF-8", "GBK");
  return c;
}
// The Windows code page also maps its user-defined areas to the private use area (the receipt
// pad character U+E7FE is A9 A1); those two-byte codes are the same as in GB18030, which glibc's
// GBK lacks. Only two-byte results of it are taken: its four-byte codes are not code page 936.
Converter& toGb18030Conv() {
  static Converter c("GB18030", "UTF-8");
  return c;
}
Converter& fromGb18030Conv() {
  static Converter c("UTF-8", "GB18030");
  return c;
}

// Converts one chunk; returns false when the input could not be converted.
bool convert(Converter& c, const char* in, size_t inLen, QByteArray& out) {
  std::lock_guard lock(c.m);
  iconv(c.cd, nullptr, nullptr, nullptr, nullptr);
  out.resize(static_cast<qsizetype>(inLen * 2 + 4));
  char* src = const_cast<char*>(in);
  char* dst = out.data();
  size_t inLeft = inLen;
  size_t outLeft = static_cast<size_t>(out.size());
  size_t r = iconv(c.cd, &src, &inLeft, &dst, &outLeft);
  if (r == static_cast<size_t>(-1)) return false;
  out.resize(out.size() - static_cast<qsizetype>(outLeft));
  return true;
}

// Converts one character that is not ASCII; false when code page 936 cannot hold it.
bool convertChar(char32_t ch, QByteArray& out) {
  QByteArray u8 = QString::fromUcs4(&ch, 1).toUtf8();
  const auto len = static_cast<size_t>(u8.size());
  if (convert(toGbkConv(), u8.constData(), len, out)) return true;
  return convert(toGb18030Conv(), u8.constData(), len, out) && out.size() == 2;
}

bool isAscii(QStringView s) {
  for (QChar ch : s)
    if (ch.unicode() >= 0x80) return false;
  return true;
}

}  // namespace

QByteArray toGbk(QStringView s) {
  if (isAscii(s)) return s.toLatin1();
  QByteArray whole = s.toUtf8();
  QByteArray out;
  if (convert(toGbkConv(), whole.constData(), static_cast<size_t>(whole.size()), out)) return out;
  out.clear();
  // Characters outside the code page are replaced one by one.
  for (char32_t ch : s.toUcs4()) {
    if (ch < 0x80) {
      out.append(static_cast<char>(ch));
      continue;
    }
    QByteArray conv;
    if (convertChar(ch, conv))
      out.append(conv);
    else
      out.append('?');
  }
  return out;
}

QString fromGbk(QByteArrayView bytes) {
  QString out;
  out.reserve(bytes.size());
  qsizetype i = 0;
  while (i < bytes.size()) {
    unsigned char b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      out.append(QChar(b));
      ++i;
      continue;
    }
    if (b == 0x80) {  // the single-byte euro sign of the Windows code page
      out.append(QChar(0x20AC));
      ++i;
      continue;
    }
    QByteArray conv;
    if (i + 1 < bytes.size() && b != 0xFF &&
        (convert(fromGbkConv(), bytes.data() + i, 2, conv) ||
         convert(fromGb18030Conv(), bytes.data() + i, 2, conv))) {
      out.append(QString::fromUtf8(conv));
      i += 2;
    } else {
      out.append(QChar(0xFFFD));
      ++i;
    }
  }
  return out;
}

int gbkWidth(char32_t c) {
  if (c < 0x80) return 1;
  QByteArray conv;
  if (!convertChar(c, conv)) return 1;
  return static_cast<int>(conv.size());
}

}  // namespace kv::text
