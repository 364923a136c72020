/*
 * Checks registration: what a good request creates, which code each bad input gets, and how long a
 * solved puzzle is worth something. Requests come from the fixture and are spoiled one field at a
 * time before they go to RegisterUser. The order of the server's checks matters here, because an
 * input refused before the puzzle is looked at leaves that puzzle usable.
 */
#include "AccountsTestSupport.h"

#include "common/UserSymbolInfo.h"

namespace Quibblix::Server::Test {
namespace {

using Common::Responses::ErrorCodes;

class RegistrationTest : public AccountsFixture {};

TEST_F(RegistrationTest, APlayerWhoSolvesThePuzzleGetsAnAccountASessionAndALoginToken)
{
    const auto answer = Register(QStringLiteral("\u00D6d\u00F6n_2"), QStringLiteral("  odon@example.org "));
    ASSERT_EQ(answer.ErrorCode, ErrorCodes::OK);
    EXPECT_EQ(accounts->Sessions().UserOf(answer.SessionID, now), Users().FindByName(QStringLiteral("\u00F6d\u00F6n_2")));
    ASSERT_TRUE(answer.UserProfile);
    EXPECT_EQ(answer.UserProfile->UserName, QStringLiteral("\u00D6d\u00F6n_2"));
    EXPECT_EQ(answer.UserProfile->Email, QStringLiteral("odon@example.org"));
    EXPECT_EQ(answer.UserProfile->SymbolInfo().Symbol(), QChar(Common::UserSymbolInfo::DEFAULT_SYMBOL_CHAR))
        << "the client opens the symbol picker for a new account";
    // The "password hash" is a random token, not derived from the password.
    EXPECT_GE(answer.PasswordHash.size(), 40);
    EXPECT_FALSE(answer.PasswordHash.contains(STRONG_PASSWORD));
    // The token alone logs the user in; the password is left empty.
    EXPECT_EQ(LogIn(QStringLiteral("\u00D6d\u00F6n_2"), {}, answer.PasswordHash).ErrorCode, ErrorCodes::OK);
}

TEST_F(RegistrationTest, EachBadInputHasItsCodeAndStoresNothing)
{
    ASSERT_EQ(Register(QStringLiteral("Taken"), QStringLiteral("taken@example.org")).ErrorCode, ErrorCodes::OK);
    struct Case {
        const char* What;
        QString Name;
        QString Password;
        QString Email;
        QString Version;
        ErrorCodes Expected;
    };
    const QString ok = STRONG_PASSWORD;
    // Each row departs from a valid request in one field, so the code returned can be traced to
    // that field. A taken address is answered with EmailBad, as a malformed one is, while a taken
    // name has a code of its own. The line break in one address would start a new header in a mail
    // sent to it.
    const Case cases[] = {
        {"three letters", QStringLiteral("Abc"), ok, {}, CLIENT_VERSION, ErrorCodes::UserNameBad},
        {"a digit first", QStringLiteral("1abc"), ok, {}, CLIENT_VERSION, ErrorCodes::UserNameBad},
        {"a blank", QStringLiteral("Ab cd"), ok, {}, CLIENT_VERSION, ErrorCodes::UserNameBad},
        {"a slash", QStringLiteral("Ab/cd"), ok, {}, CLIENT_VERSION, ErrorCodes::UserNameBad},
        {"an insult", QStringLiteral("Lucifer"), ok, {}, CLIENT_VERSION, ErrorCodes::UserNameBad},
        {"21 letters", QString(21, u'a'), ok, {}, CLIENT_VERSION, ErrorCodes::UserNameBad},
        {"a medium password", QStringLiteral("Fresh"), QStringLiteral("abc1"), {}, CLIENT_VERSION,
         ErrorCodes::PasswordNotStrongEnough},
        {"a huge password", QStringLiteral("Fresh"), QString(129, u'x'), {}, CLIENT_VERSION,
         ErrorCodes::PasswordNotStrongEnough},
        {"a four-letter last label", QStringLiteral("Fresh"), ok, QStringLiteral("a@b.info"), CLIENT_VERSION,
         ErrorCodes::EmailBad},
        {"a header in the address", QStringLiteral("Fresh"), ok, QStringLiteral("a@b.com\r\nBcc:c@d.com"),
         CLIENT_VERSION, ErrorCodes::EmailBad},
        {"an old client", QStringLiteral("Fresh"), ok, {}, QStringLiteral("1.1.9"), ErrorCodes::ClientVersionTooOld},
        {"a taken name in other letters", QStringLiteral("TAKEN"), ok, {}, CLIENT_VERSION,
         ErrorCodes::UserNameAlreadyRegistered},
        {"a taken address", QStringLiteral("Fresh"), ok, QStringLiteral("Taken@Example.org"), CLIENT_VERSION,
         ErrorCodes::EmailBad},
    };
    for (const Case& c : cases) {
        auto request = Registration(c.Name, c.Email);
        request.Password = c.Password;
        request.ClientVersion = c.Version;
        // A puzzle can be used once, so each row needs a fresh one; otherwise a later row could
        // fail on the puzzle and hide the code it is meant to show.
        request.IAmNotRobotSolution = PuzzleAnswer();
        EXPECT_EQ(Service().RegisterUser(request, ADDRESS, now).ErrorCode, c.Expected) << c.What;
    }
    // Only "Taken" from the start of the test may exist: one account, one user online, and no
    // trace of "Fresh".
    EXPECT_EQ(Users().RegisteredCount(Common::Languages::English), 1);
    EXPECT_FALSE(Users().FindByName(QStringLiteral("Fresh")));
    EXPECT_EQ(accounts->Sessions().OnlineUserCount(Common::Languages::English, now), 1);
}

TEST_F(RegistrationTest, ThePuzzleIsSingleUseBoundToItsAddressAndExpires)
{
    auto request = Registration(QStringLiteral("Anna"));
    // The request is captured by reference, so a change to its UserName further down takes effect
    // in the next try.
    const auto tryWith = [&](const QString& answer, const char* address) {
        request.IAmNotRobotSolution = answer;
        return Service().RegisterUser(request, address, now).ErrorCode;
    };
    EXPECT_EQ(tryWith(QStringLiteral("1234"), ADDRESS), ErrorCodes::IAmNotRobotSolutionBad) << "no puzzle asked for";

    QString answer = PuzzleAnswer();
    EXPECT_EQ(tryWith(answer, "127.0.0.2"), ErrorCodes::IAmNotRobotSolutionBad) << "another address's puzzle";
    // The wrong answer has to differ from the right one, which is random: "0000" is used unless
    // that is the answer, and then "0001".
    const QString wrong = answer == QStringLiteral("0000") ? QStringLiteral("0001") : QStringLiteral("0000");
    EXPECT_EQ(tryWith(wrong, ADDRESS), ErrorCodes::IAmNotRobotSolutionBad);
    // The right answer comes too late here, because the wrong try before it has already spent the
    // puzzle.
    EXPECT_EQ(tryWith(answer, ADDRESS), ErrorCodes::IAmNotRobotSolutionBad) << "a wrong answer used the puzzle up";

    answer = PuzzleAnswer();
    const QString replaced = answer;
    answer = PuzzleAnswer();
    // Two puzzles in a row can happen to have the same answer. The old answer would then be
    // correct for the new puzzle and Anna would be registered too early, so the check is left out
    // in that case.
    if (replaced != answer) {
        EXPECT_EQ(tryWith(replaced, ADDRESS), ErrorCodes::IAmNotRobotSolutionBad) << "a new puzzle replaces the old";
    }

    answer = PuzzleAnswer();
    // The clock moves by exactly the timeout, so the puzzle is already void at the limit itself
    // and not only after it.
    now = now.addSecs(settings.PuzzleTimeout.count());
    EXPECT_EQ(tryWith(answer, ADDRESS), ErrorCodes::IAmNotRobotSolutionBad) << "timed out";

    // A typing slip that the server finds before the puzzle does not cost the solved puzzle.
    answer = PuzzleAnswer();
    request.UserName = QStringLiteral("Ab");
    EXPECT_EQ(tryWith(answer, ADDRESS), ErrorCodes::UserNameBad);
    request.UserName = QStringLiteral("Anna");
    EXPECT_EQ(tryWith(answer, ADDRESS), ErrorCodes::OK);
    // Anna2 is a valid name that nobody has, so only the spent puzzle can be the reason for the
    // refusal.
    request.UserName = QStringLiteral("Anna2");
    EXPECT_EQ(tryWith(answer, ADDRESS), ErrorCodes::IAmNotRobotSolutionBad) << "one account per solved puzzle";
}

} // namespace
} // namespace Quibblix::Server::Test
