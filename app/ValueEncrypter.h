#pragma once

#include <QByteArray>
#include <QString>

namespace Quibblix::App {

// Protects the password hash in the settings file: authenticated encryption (AES-256-GCM) under a
// key derived from the device's identifier, so a file copied to another device does not open.
class ValueEncrypter {
public:
    explicit ValueEncrypter(const QByteArray& deviceKey);

    // The platform's unique device identifier, or the fallback when the platform has none.
    static QByteArray DeviceKey(const QString& fallbackKey);

    // Null and empty texts stay as they are, so "no hash" is stored as an empty value.
    QString EncryptString(const QString& text) const;
    // Empty for a null or empty text and for anything that does not open under this device's key.
    QString DecryptString(const QString& text) const;

private:
    QByteArray key;
};

} // namespace Quibblix::App
