/*
 * Wraps libsodium's random source, hash and comparison for Qt types. The functions that draw or
 * hash make sure the library has started before they use it.
 */
#include "server/accounts/Secrets.h"

#include <sodium.h>
#include <stdexcept>

namespace Quibblix::Server::Accounts {

void Secrets::EnsureReady()
{
    // Runs once, even with several threads, and a failure is remembered, so later calls throw too.
    // sodium_init returns 1 if it was already started, which also counts as ready.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium could not start");
}

QString Secrets::RandomText(int bytes)
{
    EnsureReady();
    QByteArray random(bytes, Qt::Uninitialized);
    randombytes_buf(random.data(), static_cast<size_t>(random.size()));
    // Four characters for three bytes, without padding: 32 bytes give 43 characters.
    const QString text =
        QString::fromLatin1(random.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    sodium_memzero(random.data(), static_cast<size_t>(random.size()));
    return text;
}

quint32 Secrets::RandomBelow(quint32 upperBound)
{
    EnsureReady();
    // Redraws where a plain remainder would favour the small numbers.
    return randombytes_uniform(upperBound);
}

QByteArray Secrets::Digest(const QString& text)
{
    EnsureReady();
    const QByteArray utf8 = text.toUtf8();
    QByteArray digest(crypto_generichash_BYTES, Qt::Uninitialized);
    // No key is used, so equal texts give equal digests and can be looked up by them.
    crypto_generichash(reinterpret_cast<unsigned char*>(digest.data()), static_cast<size_t>(digest.size()),
                       reinterpret_cast<const unsigned char*>(utf8.constData()), static_cast<size_t>(utf8.size()),
                       nullptr, 0);
    return digest;
}

bool Secrets::EqualInConstantTime(const QByteArray& a, const QByteArray& b)
{
    // The sizes are compared first because sodium_memcmp reads the same number of bytes from both.
    return a.size() == b.size() && sodium_memcmp(a.constData(), b.constData(), static_cast<size_t>(a.size())) == 0;
}

} // namespace Quibblix::Server::Accounts
