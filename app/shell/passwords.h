#pragma once
// User passwords are kept as one-way hashes of the text the login compares: the typed text
// with outer blanks removed and letters in upper case.
#include <QString>
#include <cstddef>

namespace shell {

// The text that is hashed and compared.
QString normalizedPassword(const QString& typed);
// A salted hash of the normalized text.
QString hashPassword(const QString& typed);
// What table user stores for a typed password: its hash, or an empty value for a password
// that is empty after trimming (an empty stored password never matches, as before).
QString passwordToStore(const QString& typed);
// True when the typed text matches the stored value. A stored value that is not a hash is a
// clear-text password of older data and is compared as text (see needsRehash).
bool passwordMatches(const QString& stored, const QString& typed);
// True when the stored value is clear text that should be replaced by its hash.
bool passwordNeedsRehash(const QString& stored);

// The work a new hash costs (libsodium's opslimit and memlimit). Checking a hash costs what
// was set when it was made, which the hash itself records.
struct HashCost {
  unsigned long long opslimit = 0;
  std::size_t memlimit = 0;
};
// The interactive limits: quick enough at the login window, still costly to guess. The
// program hashes with these.
HashCost interactiveHashCost();
// The least libsodium allows, for tests that make and check many hashes.
HashCost minimumHashCost();
// The cost of hashes made from now on.
HashCost hashCost();
void setHashCost(const HashCost& cost);

}  // namespace shell
