#pragma once
// Widths of text in code page 936: the column count of fixed-pitch printouts and receipts,
// and cutting code page 936 bytes without splitting a character.
#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

namespace kv::text {

// Width of the text in columns: 2 for each character code page 936 writes with two bytes
// (Chinese characters, full-width signs, box drawing), 1 for any other, including one the code
// page cannot hold. Equals the length of the text in code page 936 bytes.
int AnsiLen(QStringView s);

// The longest start of the code page 936 bytes that is at most maxBytes long and does not end
// in the middle of a two-byte character (a lead byte 0x81..0xFE followed by a trail byte).
QByteArray cutGbk(QByteArrayView gbk, int maxBytes);

}  // namespace kv::text
