#pragma once
// The small text routines of the code picker: pieces of a text around a separator and
// counts of one character.
#include <QString>

namespace codepicker {

// How SplitAtChar cuts a text.
enum SplitType : int {
  SplitBefore = 0,  // "向前取字符串": the part before the character
  SplitAfter = 1,   // "向后取字符串": the part after the character
};

// A piece of s around the separator sChar: -1 the piece after the last one, 0 and 1 the
// piece before the first, m the m-th piece (the last when m is beyond it). A text without the
// separator is given whole. Throws std::out_of_range for iLocate below -1, or for 0 with a
// separator of more than one character.
QString GetAnyString(const QString& s, int iLocate, const QString& sChar = QStringLiteral(","));

// Trims s in place, then gives the trimmed part before (SplitBefore) or after (SplitAfter)
// the first c. Without c: the whole text before, nothing after.
QString SplitAtChar(QString& s, int mode, QChar c);

// How often the single character sChar occurs in s; 0 for a longer sChar.
int RetCharNum(const QString& s, const QString& sChar);

}  // namespace codepicker
