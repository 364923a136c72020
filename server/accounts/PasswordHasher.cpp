/*
 * Turns passwords into self-describing Argon2id texts and checks passwords against them through
 * libsodium. Both directions start libsodium first and wipe their own UTF-8 copy of the password
 * once the library has read it.
 */
#include "server/accounts/PasswordHasher.h"

#include "server/accounts/Secrets.h"

#include <sodium.h>
#include <stdexcept>

namespace Quibblix::Server::Accounts {

QString PasswordHasher::Hash(const QString& password)
{
    Secrets::EnsureReady();
    QByteArray utf8 = password.toUtf8();
    char stored[crypto_pwhash_STRBYTES];
    // The salt is drawn inside this call, so hashing the same password twice gives two different
    // texts.
    const int rc = crypto_pwhash_str_alg(stored, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                                         PASSES, MEMORY_BYTES,
                                         crypto_pwhash_ALG_ARGON2ID13);
    // Wiped before the result is looked at, so the copy is also cleared when hashing fails.
    sodium_memzero(utf8.data(), static_cast<size_t>(utf8.size()));
    if (rc != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(stored);
}

bool PasswordHasher::Verify(const QString& storedHash, const QString& password)
{
    Secrets::EnsureReady();
    const QByteArray stored = storedHash.toLatin1();
    // The limit counts the terminating zero, so a real hash is at most one character shorter.
    if (stored.size() >= crypto_pwhash_STRBYTES)
        return false;
    QByteArray utf8 = password.toUtf8();
    // Passes and memory are read from the stored text, not from the constants of this class.
    const bool match =
        crypto_pwhash_str_verify(stored.constData(), utf8.constData(), static_cast<unsigned long long>(utf8.size())) ==
        0;
    sodium_memzero(utf8.data(), static_cast<size_t>(utf8.size()));
    return match;
}

} // namespace Quibblix::Server::Accounts
