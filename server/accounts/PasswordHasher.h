#pragma once

#include <QString>

namespace Quibblix::Server::Accounts {

// Argon2id with libsodium's interactive limits (2 passes over 64 MiB): the stored text carries its
// own salt and parameters, so stronger limits later still verify old hashes.
class PasswordHasher {
public:
    static QString Hash(const QString& password);
    // False for a wrong password and for a stored text that is not a hash.
    static bool Verify(const QString& storedHash, const QString& password);
};

} // namespace Quibblix::Server::Accounts
