#pragma once

#include <QByteArray>
#include <QString>

namespace Quibblix::Server::Accounts {

// Random values and digests from libsodium, which is set up on first use.
class Secrets {
public:
    // Sets libsodium up once; every function here calls it, and so does whoever uses libsodium directly.
    static void EnsureReady();
    // `bytes` random bytes as unpadded Base64url text: safe in a path segment and in JSON.
    static QString RandomText(int bytes);
    // A number in [0, upperBound), uniformly.
    static quint32 RandomBelow(quint32 upperBound);
    // A BLAKE2b digest of 32 bytes: what the store keeps of a login token.
    static QByteArray Digest(const QString& text);
    // Compares in time that does not depend on where the texts differ.
    static bool EqualInConstantTime(const QByteArray& a, const QByteArray& b);
};

} // namespace Quibblix::Server::Accounts
