#pragma once
// User passwords are kept as one-way hashes of the text the login compares: the typed text
// with outer blanks removed and letters in upper case.
#include <QString>

namespace passwords {

// The text that is hashed and compared.
QString normalized(const QString& typed);
// A salted hash of the normalized text, for table user.
QString hash(const QString& typed);
// True when the typed text matches the stored value. A stored value that is not a hash is a
// clear-text password of older data and is compared as text (see needsRehash).
bool matches(const QString& stored, const QString& typed);
// True when the stored value is clear text that should be replaced by its hash.
bool needsRehash(const QString& stored);

}  // namespace passwords
