/*
 * Measures and cuts text by its bytes in code page 936. Counting settles ASCII and the common
 * ideographs by range and leaves the rest to the slower gbkWidth.
 */
#include "platform/text/displaywidth.h"

#include "platform/text/codepage.h"

namespace kv::text {
namespace {

// Code page 936 holds every unified ideograph of this range, all with two bytes; the rest
// of the non-ASCII characters are looked up one by one.
constexpr char16_t kIdeographFirst = 0x4E00;
constexpr char16_t kIdeographLast = 0x9FA5;

bool isLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
// Trail bytes overlap ASCII and the lead bytes: 0x41 may be "A" or half a character, so cutGbk has
// to walk from the start.
bool isTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFE && b != 0x7F; }

}  // namespace

int AnsiLen(QStringView s) {
  int width = 0;
  const qsizetype n = s.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t u = s[i].unicode();
    if (u < 0x80) {
      ++width;
    } else if (u >= kIdeographFirst && u <= kIdeographLast) {
      width += 2;
    } else if (QChar::isHighSurrogate(u) && i + 1 < n && s[i + 1].isLowSurrogate()) {
      // Both halves form one character, looked up once.
      width += gbkWidth(QChar::surrogateToUcs4(u, s[i + 1].unicode()));
      ++i;
    } else {
      width += gbkWidth(u);
    }
  }
  return width;
}

QByteArray cutGbk(QByteArrayView gbk, int maxBytes) {
  const qsizetype limit = maxBytes < 0 ? 0 : maxBytes;
  if (gbk.size() <= limit) return gbk.toByteArray();
  qsizetype end = 0;
  while (end < gbk.size()) {
    const auto b = static_cast<unsigned char>(gbk[end]);
    const bool pair = isLeadByte(b) && end + 1 < gbk.size() &&
                      isTrailByte(static_cast<unsigned char>(gbk[end + 1]));
    const qsizetype next = end + (pair ? 2 : 1);
    // For B0 A1 B0 A2 and a limit of 3, end reaches 2; the next step would be 4, so two bytes
    // remain.
    if (next > limit) break;
    end = next;
  }
  return gbk.first(end).toByteArray();
}

}  // namespace kv::text
