/*
 * Checks the ordering of client version texts with a table of pairs.
 */
#include "server/accounts/ClientVersion.h"

#include <QString>
#include <gtest/gtest.h>

namespace Quibblix::Server::Accounts {
namespace {

TEST(ClientVersionTest, VersionsCompareAsNumbersPartByPart)
{
    struct Case {
        const char* Version;
        const char* Than;
        bool Older;
    };
    // A missing part counts as 0, so 1.2 and 1.2.0 are equal and neither is older. Compared as
    // text, 1.10 would come before 1.9. Empty or unreadable text ranks below 0.1.
    const Case cases[] = {
        {"1.9", "1.10", true},    {"1.10", "1.9", false}, {"1.2", "1.2.0", false}, {"1.2.0", "1.2", false},
        {"1.2", "1.2.1", true},   {"2", "1.99.99", false}, {"", "0.1", true},       {"garbage", "0.1", true},
        {" 1.3 ", "1.3", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsVersionOlder(QString::fromLatin1(c.Version), QString::fromLatin1(c.Than)), c.Older)
            << c.Version << " < " << c.Than;
}

} // namespace
} // namespace Quibblix::Server::Accounts
