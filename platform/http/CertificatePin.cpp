/*
 * Compares a certificate with a pin as text, case included, so a pin written in lower-case digits
 * never matches.
 */
#include "platform/http/CertificatePin.h"

namespace Quibblix::Platform::Http {

QString Thumbprint(const QSslCertificate& certificate)
{
    return QString::fromLatin1(certificate.digest(QCryptographicHash::Sha1).toHex().toUpper());
}

bool PinAccepts(const QString& pinnedThumbprint, const QSslCertificate& certificate)
{
    return !certificate.isNull() && Thumbprint(certificate) == pinnedThumbprint;
}

} // namespace Quibblix::Platform::Http
