#pragma once

#include <QString>
#include <cstddef>

namespace Quibblix::Server::Accounts {

// Argon2id, 2 passes over 19 MiB: the common recommendation's floor. The server answers on one
// thread, and libsodium's interactive limits (64 MiB) took 90 to 150 ms a hash here, a pause
// every player would feel at each login; these take about 26 ms. The stored text carries its own
// salt and parameters, so other limits later still verify old hashes.
class PasswordHasher {
public:
    static constexpr unsigned long long PASSES = 2;
    static constexpr size_t MEMORY_BYTES = 19u * 1024 * 1024;

    static QString Hash(const QString& password);
    // False for a wrong password and for a stored text that is not a hash.
    static bool Verify(const QString& storedHash, const QString& password);
};

} // namespace Quibblix::Server::Accounts
