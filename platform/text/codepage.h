#pragma once
// Code page 936 (GBK), the code page of the shop's settings file, receipts and sort order.
#include <QByteArray>
#include <QString>
#include <QStringView>

namespace kv::text {

// Converts to code page 936. A character the code page cannot hold becomes "?".
QByteArray toGbk(QStringView s);

// Converts from code page 936. An invalid byte sequence becomes U+FFFD.
QString fromGbk(QByteArrayView bytes);

// Number of bytes the character takes in code page 936 (1 or 2; 1 for one it cannot hold).
int gbkWidth(char32_t c);

}  // namespace kv::text
