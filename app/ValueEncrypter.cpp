/*
 * Seals texts with AES-256-GCM into Base64 and opens them again. The constructor derives the key
 * once, and both directions share it and one byte layout: nonce, cipher text, tag. Encryption
 * raises an error on failure, while decryption answers a failure with an empty text.
 */
#include "app/ValueEncrypter.h"

#include "common/Error.h"

#include <QMessageAuthenticationCode>
#include <QSysInfo>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>

using namespace Qt::StringLiterals;

namespace Quibblix::App {

namespace {

constexpr int NONCE_SIZE = 12;
constexpr int TAG_SIZE = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext NewContext() { return CipherContext(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free); }

unsigned char* Bytes(QByteArray& data) { return reinterpret_cast<unsigned char*>(data.data()); }
const unsigned char* Bytes(const QByteArray& data) { return reinterpret_cast<const unsigned char*>(data.constData()); }

} // namespace

// HMAC-SHA256 yields 32 bytes, the key length AES-256 needs, whatever the length of the device
// key. If the literal changes, so does the key, and values stored earlier no longer open.
ValueEncrypter::ValueEncrypter(const QByteArray& deviceKey)
    : key(QMessageAuthenticationCode::hash(deviceKey, QByteArrayLiteral("Quibblix settings value key"),
                                           QCryptographicHash::Sha256))
{
}

QByteArray ValueEncrypter::DeviceKey(const QString& fallbackKey)
{
    const QByteArray id = QSysInfo::machineUniqueId();
    return id.isEmpty() ? fallbackKey.toUtf8() : id;
}

QString ValueEncrypter::EncryptString(const QString& text) const
{
    if (text.isEmpty())
        return text;
    const QByteArray plain = text.toUtf8();
    // GCM keeps the text's length, so 64 UTF-8 bytes make 12 + 64 + 16 = 92 bytes, or 124 Base64
    // characters.
    QByteArray sealed(NONCE_SIZE + plain.size() + TAG_SIZE, '\0');
    unsigned char* nonce = Bytes(sealed);
    unsigned char* cipherText = nonce + NONCE_SIZE;
    int length = 0;
    const CipherContext context = NewContext();
    // Each call draws a new random nonce, since GCM must not repeat one under the same key. The
    // tag can be fetched only after the final step.
    if (!context || RAND_bytes(nonce, NONCE_SIZE) != 1
        || EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, Bytes(key), nonce) != 1
        || EVP_EncryptUpdate(context.get(), cipherText, &length, Bytes(plain), static_cast<int>(plain.size())) != 1
        || EVP_EncryptFinal_ex(context.get(), cipherText + length, &length) != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, TAG_SIZE, cipherText + plain.size()) != 1)
        throw Common::Error(u"Cannot encrypt the value"_s);
    return QString::fromLatin1(sealed.toBase64());
}

QString ValueEncrypter::DecryptString(const QString& text) const
{
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Exactly 28 bytes would be a nonce and a tag around no text, which EncryptString does not
    // produce.
    if (!decoded || decoded.decoded.size() <= NONCE_SIZE + TAG_SIZE)
        return u""_s;
    const QByteArray& sealed = decoded.decoded;
    const unsigned char* nonce = Bytes(sealed);
    const unsigned char* cipherText = nonce + NONCE_SIZE;
    const int cipherSize = static_cast<int>(sealed.size()) - NONCE_SIZE - TAG_SIZE;
    QByteArray tag = sealed.right(TAG_SIZE);
    QByteArray plain(cipherSize, '\0');
    int length = 0;
    const CipherContext context = NewContext();
    // The tag has to be set before the final step, which checks it; until that succeeds, the bytes
    // in plain are unverified and must not be returned.
    if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, Bytes(key), nonce) != 1
        || EVP_DecryptUpdate(context.get(), Bytes(plain), &length, cipherText, cipherSize) != 1
        || EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, TAG_SIZE, tag.data()) != 1
        || EVP_DecryptFinal_ex(context.get(), Bytes(plain) + length, &length) != 1)
        return u""_s;
    return QString::fromUtf8(plain);
}

} // namespace Quibblix::App
