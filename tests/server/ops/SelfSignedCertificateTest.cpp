/*
 * Makes a certificate and key in a temporary folder and checks the file rights, the contents and
 * the thumbprint. Asking again for the same folder must keep an existing pair, while a missing
 * certificate leads to a new pair. The thumbprint is computed from the file, so it serves to tell
 * whether the certificate has changed.
 */
#include "server/ops/SelfSignedCertificate.h"

#include <QFile>
#include <QSslCertificate>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Quibblix::Server;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray Contents(const fs::path& path)
{
    QFile file(QString::fromStdString(path.string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(SelfSignedCertificate, IsMadeOnceWithAKeyOnlyItsOwnerReads)
{
    QTemporaryDir folder;
    const fs::path data = folder.path().toStdString();
    const CertificateFiles files = EnsureSelfSignedCertificate(data);
    // The mask drops bits such as set-user-ID, leaving read and write for the owner and nothing
    // for group or others, 0600 in octal.
    EXPECT_EQ(fs::status(files.Key).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    const QList<QSslCertificate> parsed = QSslCertificate::fromData(Contents(files.Certificate));
    ASSERT_EQ(parsed.size(), 1);
    // The client pins exactly this form: SHA-1 of the DER certificate, upper-case hex.
    EXPECT_EQ(CertificateThumbprint(files.Certificate),
              parsed[0].digest(QCryptographicHash::Sha1).toHex().toUpper().toStdString());
    EXPECT_GT(parsed[0].expiryDate(), QDateTime::currentDateTimeUtc().addYears(9));
    EXPECT_TRUE(parsed[0].subjectAlternativeNames().values(QSsl::IpAddressEntry).contains(QStringLiteral("127.0.0.1")));

    const std::string thumbprint = CertificateThumbprint(files.Certificate);
    // The second call finds both files in place and must leave them alone, or clients that pinned
    // the thumbprint would no longer accept the server.
    EnsureSelfSignedCertificate(data);
    EXPECT_EQ(CertificateThumbprint(files.Certificate), thumbprint);

    // A pair that a crash left without its certificate is made again, key and all.
    const QByteArray key = Contents(files.Key);
    fs::remove(files.Certificate);
    EnsureSelfSignedCertificate(data);
    EXPECT_NE(CertificateThumbprint(files.Certificate), thumbprint);
    EXPECT_NE(Contents(files.Key), key);
}

TEST(SelfSignedCertificate, AThumbprintOfSomethingElseIsAnError)
{
    QTemporaryDir folder;
    const fs::path notCertificate = fs::path(folder.path().toStdString()) / "x.crt";
    QFile file(QString::fromStdString(notCertificate.string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a certificate");
    // Closing writes out the buffered text, so the thumbprint function sees the full file and not
    // an empty one.
    file.close();
    EXPECT_THROW(CertificateThumbprint(notCertificate), std::runtime_error);
    EXPECT_THROW(CertificateThumbprint(notCertificate.parent_path() / "missing.crt"), std::runtime_error);
}
