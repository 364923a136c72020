#pragma once

#include <QSslCertificate>
#include <QString>

namespace Quibblix::Platform::Http {

// The SHA-1 thumbprint of a certificate as a pin is written: 40 upper-case hexadecimal digits.
QString Thumbprint(const QSslCertificate& certificate);

// A pinned certificate is the one with exactly the pinned thumbprint; a null one never is.
bool PinAccepts(const QString& pinnedThumbprint, const QSslCertificate& certificate);

} // namespace Quibblix::Platform::Http
