#include "platform/text/vb.h"

#include <locale.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace kv::text {
namespace {

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isExponentMark(char16_t c) { return c == u'E' || c == u'e' || c == u'D' || c == u'd'; }
bool isValBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }

// strtod in the "C" locale: the process locale (set from the environment) may use a comma.
double parseCDouble(const std::string& text) {
  static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
  return strtod_l(text.c_str(), nullptr, cLocale);
}

// Skips Val's blanks from position i on.
qsizetype skipBlanks(QStringView s, qsizetype i) {
  while (i < s.size() && isValBlank(s[i].unicode())) ++i;
  return i;
}

// "&H..." and "&O..." (i points after the '&'). Basic types a literal that fits 16 bits as
// Integer and one that fits 32 bits as Long, so "&HFFFF" is -1.
double radixVal(QStringView s, qsizetype i) {
  int radix = 0;
  if (i < s.size() && (s[i] == u'H' || s[i] == u'h')) radix = 16;
  if (i < s.size() && (s[i] == u'O' || s[i] == u'o')) radix = 8;
  if (radix == 0) return 0;
  quint64 value = 0;
  for (i = skipBlanks(s, i + 1); i < s.size(); i = skipBlanks(s, i + 1)) {
    const char16_t c = s[i].unicode();
    int d = -1;
    if (isDigit(c))
      d = c - u'0';
    else if (c >= u'a' && c <= u'f')
      d = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
      d = c - u'A' + 10;
    if (d < 0 || d >= radix) break;
    if (value > (quint64{1} << 40)) break;  // far beyond 32 bits; Basic stops with an overflow
    value = value * static_cast<quint64>(radix) + static_cast<quint64>(d);
  }
  if (value <= 0xFFFF) return static_cast<qint16>(static_cast<quint16>(value));
  if (value <= 0xFFFFFFFFu) return static_cast<qint32>(static_cast<quint32>(value));
  return static_cast<double>(value);
}

QString trimmed(QStringView s, bool left, bool right) {
  qsizetype b = 0;
  qsizetype e = s.size();
  if (left)
    while (b < e && s[b] == u' ') ++b;
  if (right)
    while (e > b && s[e - 1] == u' ') --e;
  return s.sliced(b, e - b).toString();
}

// v * 100 rounded half away from zero. The product is formed in long double (exact for a
// double on x86), then moved away from zero by a relative 1e-12 - far more than the error of
// a double or of a few operations on it, far less than a cent - so that a value meant as a
// half (2.675, stored as 2.67499999...) rounds up as its decimal reading does. The nudge never
// exceeds a hundredth of a cent, so billions do not gain a cent from it.
long double scaledCents(double v) {
  const long double x = static_cast<long double>(v) * 100.0L;
  const long double nudge = std::fmin(std::fabs(x) * 1e-12L, 1e-2L);
  return std::roundl(x + std::copysign(nudge, x));
}

// Val's reading without the range check.
double leadingNumber(QStringView s) {
  qsizetype i = skipBlanks(s, 0);
  if (i < s.size() && s[i] == u'&') return radixVal(s, skipBlanks(s, i + 1));

  std::string text;
  if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) {
    text += static_cast<char>(s[i].unicode());
    i = skipBlanks(s, i + 1);
  }
  bool digits = false;
  bool point = false;
  for (; i < s.size(); i = skipBlanks(s, i + 1)) {
    const char16_t c = s[i].unicode();
    if (isDigit(c)) {
      digits = true;
    } else if (c == u'.' && !point) {
      point = true;
    } else {
      break;
    }
    text += static_cast<char>(c);
  }
  if (!digits) return 0;
  if (i < s.size() && isExponentMark(s[i].unicode())) {
    std::string exponent = "e";
    qsizetype j = skipBlanks(s, i + 1);
    if (j < s.size() && (s[j] == u'-' || s[j] == u'+')) {
      exponent += static_cast<char>(s[j].unicode());
      j = skipBlanks(s, j + 1);
    }
    bool expDigits = false;
    for (; j < s.size() && isDigit(s[j].unicode()); j = skipBlanks(s, j + 1)) {
      exponent += static_cast<char>(s[j].unicode());
      expDigits = true;
    }
    if (expDigits) text += exponent;
  }
  const double v = parseCDouble(text);
  return v == 0 ? 0.0 : v;  // "-0" reads as 0
}

bool inRange(double v) { return std::isfinite(v) && std::fabs(v) < kNumberLimit; }

}  // namespace

double Val(QStringView s) {
  const double v = leadingNumber(s);
  return inRange(v) ? v : 0.0;
}

bool ValOutOfRange(QStringView s) { return !inRange(leadingNumber(s)); }

QString Trim(QStringView s) { return trimmed(s, true, true); }
QString LTrim(QStringView s) { return trimmed(s, true, false); }
QString RTrim(QStringView s) { return trimmed(s, false, true); }

double RoundCents(double v) {
  if (!std::isfinite(v)) return v;
  // Beyond 2^52 / 100 a double has no fraction of a cent left to round.
  if (std::fabs(v) >= 4.5e13) return v;
  const long double cents = scaledCents(v);
  const double r = static_cast<double>(cents) / 100.0;  // correctly rounded: the nearest double
  return r == 0 ? 0.0 : r;                              // no negative zero
}

qint64 ToCents(double v) {
  if (std::isnan(v)) return 0;
  const long double cents = scaledCents(v);
  constexpr auto kMax = std::numeric_limits<qint64>::max();
  constexpr auto kMin = std::numeric_limits<qint64>::min();
  if (cents >= static_cast<long double>(kMax)) return kMax;
  if (cents <= static_cast<long double>(kMin)) return kMin;
  return static_cast<qint64>(cents);
}

QString Format2(double v) {
  if (!std::isfinite(v) || std::fabs(v) >= 4.5e13) return QString::number(v, 'f', 2);
  const qint64 cents = ToCents(v);
  qint64 left = cents < 0 ? -cents : cents;
  // Written by hand from the right into one buffer: this runs for every amount of every long
  // listing.
  char16_t buf[24];
  char16_t* end = buf + sizeof buf / sizeof buf[0];
  char16_t* p = end;
  *--p = char16_t(u'0' + left % 10);
  left /= 10;
  *--p = char16_t(u'0' + left % 10);
  left /= 10;
  *--p = u'.';
  do {
    *--p = char16_t(u'0' + left % 10);
    left /= 10;
  } while (left > 0);
  if (cents < 0) *--p = u'-';
  return QString(reinterpret_cast<const QChar*>(p), end - p);
}

bool IsNumeric(QStringView s) {
  qsizetype i = 0;
  const qsizetype n = s.size();
  auto blank = [&](qsizetype k) { return s[k] == u' ' || s[k] == u'\t'; };
  while (i < n && blank(i)) ++i;
  if (i < n && (s[i] == u'+' || s[i] == u'-')) ++i;
  bool digits = false;
  while (i < n && isDigit(s[i].unicode())) ++i, digits = true;
  if (i < n && s[i] == u'.') {
    ++i;
    while (i < n && isDigit(s[i].unicode())) ++i, digits = true;
  }
  if (!digits) return false;
  if (i < n && isExponentMark(s[i].unicode())) {
    ++i;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) ++i;
    bool expDigits = false;
    while (i < n && isDigit(s[i].unicode())) ++i, expDigits = true;
    if (!expDigits) return false;
  }
  while (i < n && blank(i)) ++i;
  return i == n && inRange(leadingNumber(s));
}

}  // namespace kv::text
