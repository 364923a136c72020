/*
 * Sets up the profile used before login, converts the lucky wheel's time to its stored form and
 * prints a profile as text. The constructor uses the public setters, so the time and the flag are
 * stored just as for other callers.
 */
#include "net/wire/UserProfile.h"

#include "net/wire/WireDateTime.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Common {

namespace {

QString BoolText(bool value) { return value ? u"True"_s : u"False"_s; }

} // namespace

UserProfile::UserProfile(const QDateTime& utcNow)
    : TopUser(u""_s, UserSymbolInfo::CreateDefault(), u"ZZ"_s, 10000, 1200, 0, 0, 0, 0),
      Language(Languages::English), ExtraLetter(u""_s), Email(u""_s), WatchedWords(u""_s)
{
    // The member initializers have already run, so flags is 0 here and ends as 1, with just the
    // lucky wheel bit set.
    SetLuckyWheelUTC(utcNow);
    SetLuckyWheelAvailable(true);
}

void UserProfile::SetLuckyWheelUTC(const QDateTime& utc)
{
    // Subtracting the minimum moves the origin: a time at DATE_TIME_MIN_MSEC is stored as 0, one
    // 1500 ms later as 1500.
    luckyWheelUTCticksMilisecOnly = Wire::DateTimeToWireMilliseconds(utc) - Wire::DATE_TIME_MIN_MSEC;
}

QString UserProfile::ToString() const
{
    // None counts as 0, like an empty list, so an unset optional is not dereferenced.
    const auto count = [](const auto& list) { return QString::number(list ? list->size() : 0); };
    // Each half is filled before they are joined, so numbering restarts at %1 in the second.
    return u"UserName=%1\nSymbolInfo=%2\nLanguage=%3\nRankPosition=%4\nStrength=%5\nStarCount=%6\nPartyCount=%7\n"
           u"PartyWonCount=%8\nPasswordMustChange=%9\n"_s.arg(
               UserName == u"" ? u"<none>"_s : UserName, SymbolInfo().ToString(), LanguageName(Language),
               QString::number(RankPosition()), QString::number(Strength()), QString::number(StarCount()),
               QString::number(PartyCount()), QString::number(PartyWonCount()), BoolText(PasswordMustChange()))
        + u"Email=%1\nTrustedUnknownWordSubmitter=%2\nCompletedAchievementCount=%3\n"
          u"NewlyComplatedAchivements.Count=%4\nUnreadNews.Count=%5"_s.arg(
              Email, BoolText(TrustedUnknownWordSubmitter()), QString::number(CompletedAchievementCount()),
              count(NewlyCompletedAchievements), count(UnreadNews));
}

} // namespace Quibblix::Common
