/*
 * Checks that ValueEncrypter gives a text back under the key that sealed it, and an empty text,
 * not an error, for a wrong key or damaged input.
 */
#include "XmlTestSupport.h"
#include "app/ValueEncrypter.h"

#include <QSysInfo>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Quibblix::App::ValueEncrypter;

namespace {

TEST(ValueEncrypter, OpensOnlyUnderTheKeyItWasMadeWith)
{
    const ValueEncrypter device(QByteArrayLiteral("device one"));
    const QString hash = u"4f2a9c7e…ünïcode"_s;
    const QString sealed = device.EncryptString(hash);
    EXPECT_FALSE(sealed.contains(u"4f2a9c7e"_s));
    EXPECT_NE(sealed, device.EncryptString(hash)) << "equal hashes must not give equal texts";
    EXPECT_EQ(device.DecryptString(sealed), hash);

    EXPECT_EQ(ValueEncrypter(QByteArrayLiteral("device two")).DecryptString(sealed), u""_s);
    QString damaged = sealed;
    // Puts in a different character whatever stood there: A becomes B, anything else becomes A.
    damaged[5] = damaged[5] == u'A' ? u'B' : u'A';
    EXPECT_EQ(device.DecryptString(damaged), u""_s);
    EXPECT_EQ(device.DecryptString(u"not base64 at all!"_s), u""_s);
    // Well-formed base64, but just three bytes long.
    EXPECT_EQ(device.DecryptString(u"QUJD"_s), u""_s);
}

TEST(ValueEncrypter, NoHashStaysNoHash)
{
    const ValueEncrypter device(QByteArrayLiteral("device"));
    // isNull is needed because comparing with == treats null and empty strings as equal.
    EXPECT_TRUE(device.EncryptString(QString()).isNull());
    EXPECT_EQ(device.EncryptString(u""_s), u""_s);
    EXPECT_EQ(device.DecryptString(QString()), u""_s);
}

TEST(ValueEncrypter, TheDeviceKeyFallsBackOnlyWithoutADeviceIdentifier)
{
    const QByteArray key = ValueEncrypter::DeviceKey(u"27140953"_s);
    EXPECT_FALSE(key.isEmpty());
    // Compares two truth values, so the test holds on machines with and without an identifier.
    EXPECT_EQ(key == QByteArrayLiteral("27140953"), QSysInfo::machineUniqueId().isEmpty());
}

} // namespace
