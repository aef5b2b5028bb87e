/*
 * Hashes and checks passwords with libsodium. Hashing and checking both go through
 * normalizedPassword(), so " abc " and "ABC" count as the same password. The prefix of the stored
 * value decides whether it is verified as a hash or compared as text.
 */
#include "app/shell/passwords.h"

#include <sodium.h>

#include <stdexcept>

namespace shell {
namespace {

void initSodium() {
  // Runs once per process. sodium_init() returns 1 when the library was set up already, so only a
  // negative value is a failure.
  static const bool ok = sodium_init() >= 0;
  if (!ok) throw std::runtime_error("libsodium could not be initialised");
}

constexpr const char* kPrefix = "$argon2";

HashCost& currentCost() {
  static HashCost cost = interactiveHashCost();
  return cost;
}

}  // namespace

QString normalizedPassword(const QString& typed) { return typed.trimmed().toUpper(); }

bool passwordNeedsRehash(const QString& stored) {
  // An empty value also gives true here; passwordMatches() rejects it before asking.
  return !stored.startsWith(QLatin1String(kPrefix));
}

HashCost interactiveHashCost() {
  return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

HashCost minimumHashCost() { return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}; }

HashCost hashCost() { return currentCost(); }

void setHashCost(const HashCost& cost) { currentCost() = cost; }

QString hashPassword(const QString& typed) {
  initSodium();
  const QByteArray pw = normalizedPassword(typed).toUtf8();
  // The size includes the closing zero, so the result can be read as a C string.
  char out[crypto_pwhash_STRBYTES];
  const HashCost cost = currentCost();
  if (crypto_pwhash_str(out, pw.constData(), static_cast<unsigned long long>(pw.size()),
                        cost.opslimit, cost.memlimit) != 0)
    throw std::runtime_error("out of memory while hashing a password");
  return QString::fromLatin1(out);
}

QString passwordToStore(const QString& typed) {
  // Tests the normalized text, so a password of blanks is stored as empty and not as a hash.
  return normalizedPassword(typed).isEmpty() ? QString() : hashPassword(typed);
}

bool passwordMatches(const QString& stored, const QString& typed) {
  if (stored.trimmed().isEmpty()) return false;  // a stored password without a value never matches
  if (passwordNeedsRehash(stored)) return normalizedPassword(stored) == normalizedPassword(typed);
  initSodium();
  const QByteArray h = stored.toLatin1();
  const QByteArray pw = normalizedPassword(typed).toUtf8();
  return crypto_pwhash_str_verify(h.constData(), pw.constData(),
                                  static_cast<unsigned long long>(pw.size())) == 0;
}

}  // namespace shell
