/*
 * Checks that the command line parser turns a server address and an optional certificate pin into
 * one fixed form, and gives an error for anything it cannot accept. The first argument is the
 * program's name, so a list with nothing else is valid and leaves the server unset.
 */
#include "client/exe/CommandLine.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Client::ParseCommandLine;

TEST(CommandLine, AServerForTheRunIsAnHttpsAddressWithAnOptionalPin)
{
    const QString pin = u"318848335F750999038F20CE440504963EB2FC5D"_s;
    const auto given = ParseCommandLine({u"quibblix"_s, u"--server"_s, u"https://127.0.0.1:7000"_s, u"--server-pin"_s,
                                         u"31:88:48:33:5f:75:09:99:03:8f:20:ce:44:05:04:96:3e:b2:fc:5d"_s});
    ASSERT_TRUE(given.Error.isEmpty()) << given.Error.toStdString();
    ASSERT_TRUE(given.Server);
    EXPECT_EQ(given.Server->Url, u"https://127.0.0.1:7000/"_s) << "one slash before the paths";
    EXPECT_EQ(given.Server->CertificateThumbprint, pin) << "as openssl prints it, written as the check compares it";

    EXPECT_FALSE(ParseCommandLine({u"quibblix"_s}).Server);
    EXPECT_TRUE(ParseCommandLine({u"quibblix"_s}).Error.isEmpty());

    // In order: not https, no scheme, a pin that is too short, a pin without a server, and an
    // unknown option.
    const QStringList refused[] = {
        {u"quibblix"_s, u"--server"_s, u"http://127.0.0.1:7000/"_s},
        {u"quibblix"_s, u"--server"_s, u"127.0.0.1:7000"_s},
        {u"quibblix"_s, u"--server"_s, u"https://127.0.0.1:7000/"_s, u"--server-pin"_s, u"ABC"_s},
        {u"quibblix"_s, u"--server-pin"_s, pin},
        {u"quibblix"_s, u"--no-such-option"_s},
    };
    for (const QStringList& arguments : refused)
        EXPECT_FALSE(ParseCommandLine(arguments).Error.isEmpty()) << arguments.join(u' ').toStdString();
}

} // namespace
} // namespace Quibblix::Test
