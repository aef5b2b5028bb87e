/*
 * Cuts texts at separators and counts single characters; the functions share no state, and
 * SplitAtChar alone changes its caller's text, by trimming it.
 */
#include "controls/codepicker/textsplit.h"

#include <stdexcept>
#include <vector>

namespace codepicker {

QString GetAnyString(const QString& s, int iLocate, const QString& sChar) {
  if (s.isEmpty()) return {};
  if (!s.contains(sChar)) return s;
  if (iLocate < -1 || (iLocate == 0 && sChar.size() > 1))
    throw std::out_of_range("GetAnyString: position out of range");
  // Positions of the separator, compared one character at a time as the routine always did.
  std::vector<qsizetype> at{-1};
  for (qsizetype i = 0; i < s.size(); ++i)
    if (QStringView(s).mid(i, 1) == sChar) at.push_back(i);
  const auto k = static_cast<int>(at.size()) - 1;
  const auto after = [&](int m) { return s.mid(at[static_cast<size_t>(m)] + 1); };
  if (k == 0) return s;  // a separator of several characters never matches one character
  if (iLocate == -1) return after(k);
  const int m = iLocate == 0 ? 1 : iLocate;
  // Past the last separator the last piece is given: "a,b,c" has k = 2, so position 3 gives c.
  if (m > k) return after(k);
  // The leading -1 makes the first piece start at index 0. For position 2 of "a,b,c", at is {-1,
  // 1, 3}, so the piece starts at 2 and is one character long: b.
  const auto from = at[static_cast<size_t>(m - 1)] + 1;
  return s.mid(from, at[static_cast<size_t>(m)] - from);
}

QString SplitAtChar(QString& s, int mode, QChar c) {
  if (s.isEmpty()) return {};
  s = s.trimmed();
  const auto p = s.indexOf(c);
  switch (mode) {
    case SplitAfter:
      return p < 0 ? QString() : s.mid(p + 1).trimmed();
    case SplitBefore:
      return p < 0 ? s : s.left(p).trimmed();
    default:
      return {};
  }
}

int RetCharNum(const QString& s, const QString& sChar) {
  if (sChar.size() != 1) return 0;
  return static_cast<int>(s.count(sChar.front()));
}

}  // namespace codepicker
