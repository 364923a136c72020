/*
 * Checks the life of a session from opening to idling out, the online counts drawn from the
 * sessions, and the guard that turns a session id into a user before a handler runs. Each call is
 * given its time as an argument, so half an hour passes without waiting. In the guard test a
 * counter shows whether the handler was reached.
 */
#include "net/wire/Responses.h"
#include "server/accounts/Sessions.h"
#include "server/api/SessionGuard.h"

#include <gtest/gtest.h>

namespace Quibblix::Server::Accounts {
namespace {

using namespace std::chrono_literals;
using Common::Languages;
using Common::Responses::ErrorCodes;

const QDateTime START = QDateTime::fromString(QStringLiteral("2026-12-26T10:00:00Z"), Qt::ISODate);

TEST(SessionsTest, ASessionLivesWhileUsedAndEndsWhenIdleOrClosed)
{
    Sessions sessions(QStringLiteral("q1"), 30min);
    const QString id = sessions.Open(7, Languages::Magyar, START);
    EXPECT_TRUE(id.startsWith(QStringLiteral("q1."))) << "the prefix names the process";
    // With a limit of 30 minutes, a use at minute 29 carries the session to 59 and a use at 58
    // carries it to 88. At minute 88 it has been idle for exactly 30 minutes, and that already
    // ends it.
    EXPECT_EQ(sessions.UserOf(id, START.addSecs(29 * 60)), 7);
    EXPECT_EQ(sessions.UserOf(id, START.addSecs(58 * 60)), 7) << "each use extends the session";
    EXPECT_EQ(sessions.UserOf(id, START.addSecs(88 * 60)), std::nullopt);
    // Minute 58 was accepted before. Asking for it again shows that the session was removed and
    // not merely compared with the clock.
    EXPECT_EQ(sessions.UserOf(id, START.addSecs(58 * 60)), std::nullopt) << "an expired session stays gone";

    const QString other = sessions.Open(7, Languages::Magyar, START);
    sessions.Close(other);
    EXPECT_EQ(sessions.UserOf(other, START), std::nullopt);
    EXPECT_EQ(sessions.UserOf(QStringLiteral("NOSESSIONID"), START), std::nullopt);
    EXPECT_EQ(sessions.UserOf(QString(), START), std::nullopt);
}

TEST(SessionsTest, IdsAreRandomAndSafeInAPathSegment)
{
    Sessions sessions(QStringLiteral("main"), 30min);
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
        const QString id = sessions.Open(1, Languages::English, START);
        EXPECT_FALSE(seen.contains(id));
        seen.insert(id);
        for (const QChar c : id)
            EXPECT_TRUE(c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.') << id.toStdString();
        EXPECT_GE(id.size(), 40);
    }
    // The prefix becomes part of every id, so one with a slash, or an empty one, is refused on
    // construction.
    EXPECT_THROW(Sessions(QStringLiteral("a/b"), 30min), std::invalid_argument);
    EXPECT_THROW(Sessions(QString(), 30min), std::invalid_argument);
}

TEST(SessionsTest, OnlineCountsDistinctLiveUsersPerLanguage)
{
    Sessions sessions(QStringLiteral("q1"), 30min);
    const QString phone = sessions.Open(1, Languages::Deutsch, START);
    // A second session of user 1, as from another device. German therefore has three sessions but
    // two users.
    sessions.Open(1, Languages::Deutsch, START);
    const QString bela = sessions.Open(2, Languages::Deutsch, START);
    sessions.Open(3, Languages::Espanol, START);
    EXPECT_EQ(sessions.OnlineUserCount(Languages::Deutsch, START), 2);
    // Moving user 2 leaves user 1 in German and makes two in Spanish, users 2 and 3.
    sessions.SetLanguage(bela, Languages::Espanol);
    EXPECT_EQ(sessions.LanguageOf(bela), Languages::Espanol);
    EXPECT_EQ(sessions.OnlineUserCount(Languages::Espanol, START), 2);
    // Closes the other session of user 1 and keeps the one named here, so the user still counts in
    // German.
    sessions.CloseOthersOf(1, phone);
    EXPECT_EQ(sessions.UserOf(phone, START.addSecs(60)), 1);
    EXPECT_EQ(sessions.OnlineUserCount(Languages::Deutsch, START.addSecs(60)), 1);
    sessions.CloseAllOf(1);
    EXPECT_EQ(sessions.UserOf(phone, START.addSecs(60)), std::nullopt);
    EXPECT_EQ(sessions.OnlineUserCount(Languages::Deutsch, START.addSecs(60)), 0);
    EXPECT_FALSE(sessions.IsOnline(1, START.addSecs(60)));
    EXPECT_TRUE(sessions.IsOnline(3, START.addSecs(60)));
    // User 3 was asked about at second 60 and is still offline 30 minutes after START, so IsOnline
    // does not extend a session as UserOf does.
    EXPECT_FALSE(sessions.IsOnline(3, START.addSecs(30 * 60))) << "a user whose sessions went idle is not online";
    EXPECT_EQ(sessions.OnlineUserCount(Languages::Espanol, START.addSecs(30 * 60)), 0) << "idle sessions count no more";
}

TEST(SessionsTest, TheGuardAnswersAccessDeniedWithoutCallingTheHandler)
{
    Sessions sessions(QStringLiteral("q1"), 30min);
    const QString id = sessions.Open(5, Languages::English, START);
    int calls = 0;
    const auto handler = [&](UserId user) {
        ++calls;
        Common::Responses::PollPartyResponse response;
        // The handler answers OK only for user 5, so the OK below also proves that the guard
        // passed on the right user.
        response.ErrorCode = user == 5 ? ErrorCodes::OK : ErrorCodes::ServerError;
        return response;
    };
    EXPECT_EQ(Api::WithSessionUser<Common::Responses::PollPartyResponse>(sessions, id, START, handler).ErrorCode,
              ErrorCodes::OK);
    const auto denied =
        Api::WithSessionUser<Common::Responses::PollPartyResponse>(sessions, QStringLiteral("q1.forged"), START, handler);
    EXPECT_EQ(denied.ErrorCode, ErrorCodes::AccessDenied);
    EXPECT_FALSE(denied.Party);
    // Still one call, the one from the valid session.
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace Quibblix::Server::Accounts
