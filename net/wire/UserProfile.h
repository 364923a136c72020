/*
 * Extends the leaderboard entry with the user's private data and ties it to JSON keys. Six yes/no
 * values share one integer, reached through Flag and SetFlag, and so travel together under the
 * single key F. The two lists are optional, and the Has methods give callers one answer for a
 * missing and an empty list.
 */
#pragma once

#include "common/Languages.h"
#include "net/wire/AchievementProgressForUI.h"
#include "net/wire/News.h"
#include "net/wire/TopUser.h"

#include <QDateTime>
#include <QList>
#include <optional>

namespace Quibblix::Common {

// The logged-in user's own record: the leaderboard entry plus what only the user sees.
class UserProfile : public TopUser {
public:
    // Bits of `flags`.
    static constexpr qint32 LUCKY_WHEEL_AVAILABLE = 1 << 0;
    // A new constant must be a single bit that no other uses, and the server must give that bit
    // the same meaning, since the integer is exchanged whole.
    static constexpr qint32 PASSWORD_MUST_CHANGE = 1 << 1;
    static constexpr qint32 TRUSTED_UNKNOWN_WORD_SUBMITTER = 1 << 2;
    static constexpr qint32 PRESSED_SHARE_APP = 1 << 3;
    static constexpr qint32 PRESSED_RATE_APP = 1 << 4;
    static constexpr qint32 LAST_CONSECUTIVE_PARTY_DATE_AUTO_INCREMENT = 1 << 5;

    // The empty record a body is read into.
    UserProfile() = default;
    // The profile that stands for a user who has not logged in.
    explicit UserProfile(const QDateTime& utcNow);

    Languages Language = Languages::Magyar;
    // Starts with all bits clear. Change it through the setters, which leave the other bits alone,
    // including those with no constant above.
    qint32 flags = 0;
    // Whole milliseconds since 0001-01-01T00:00:00 UTC; written through SetLuckyWheelUTC only.
    qint64 luckyWheelUTCticksMilisecOnly = 0;
    // The extra letter granted to the user, "" when none.
    QString ExtraLetter;
    qint32 HintCount = 0;
    QString Email;
    std::optional<QList<Achievements::AchievementProgressForUI>> NewlyCompletedAchievements;
    std::optional<QList<News>> UnreadNews;
    // Comma-separated words.
    QString WatchedWords;

    void SetLuckyWheelUTC(const QDateTime& utc);

    bool LuckyWheelAvailable() const { return Flag(LUCKY_WHEEL_AVAILABLE); }
    void SetLuckyWheelAvailable(bool value) { SetFlag(LUCKY_WHEEL_AVAILABLE, value); }
    bool PasswordMustChange() const { return Flag(PASSWORD_MUST_CHANGE); }
    void SetPasswordMustChange(bool value) { SetFlag(PASSWORD_MUST_CHANGE, value); }
    bool TrustedUnknownWordSubmitter() const { return Flag(TRUSTED_UNKNOWN_WORD_SUBMITTER); }
    void SetTrustedUnknownWordSubmitter(bool value) { SetFlag(TRUSTED_UNKNOWN_WORD_SUBMITTER, value); }
    bool PressedShareApp() const { return Flag(PRESSED_SHARE_APP); }
    void SetPressedShareApp(bool value) { SetFlag(PRESSED_SHARE_APP, value); }
    bool PressedRateApp() const { return Flag(PRESSED_RATE_APP); }
    void SetPressedRateApp(bool value) { SetFlag(PRESSED_RATE_APP, value); }
    bool LastConsecutivePartyDateAutoIncrementByHintsForCurrentLanguage() const
    {
        return Flag(LAST_CONSECUTIVE_PARTY_DATE_AUTO_INCREMENT);
    }
    void SetLastConsecutivePartyDateAutoIncrementByHintsForCurrentLanguage(bool value)
    {
        SetFlag(LAST_CONSECUTIVE_PARTY_DATE_AUTO_INCREMENT, value);
    }

    bool HasNewlyCompletedAchievements() const
    {
        // The optional is tested first and && stops there when it is none, so the list is not
        // touched without a value.
        return NewlyCompletedAchievements && !NewlyCompletedAchievements->isEmpty();
    }
    bool HasUnreadNews() const { return UnreadNews && !UnreadNews->isEmpty(); }

    QString ToString() const;

private:
    bool Flag(qint32 bit) const { return (flags & bit) != 0; }
    // For example, setting PASSWORD_MUST_CHANGE in flags 5 gives 5 | 2 = 7, and clearing
    // LUCKY_WHEEL_AVAILABLE then gives 7 & ~1 = 6.
    void SetFlag(qint32 bit, bool value) { flags = value ? (flags | bit) : (flags & ~bit); }
};

} // namespace Quibblix::Common

namespace Quibblix::Wire {

template <>
struct WireTable<Common::UserProfile> {
    using R = Common::UserProfile;
    using Base = Common::TopUser;
    static constexpr auto Members = std::tuple{
        Member("L", &R::Language, 8),
        Member("F", &R::flags, 9),
        Member("T", &R::luckyWheelUTCticksMilisecOnly, 9),
        Member("E", &R::ExtraLetter, 10),
        Member("H", &R::HintCount, 11),
        Member("M", &R::Email, 12),
        Member("A", &R::NewlyCompletedAchievements, 13),
        Member("Y", &R::UnreadNews, 14),
        Member("W", &R::WatchedWords, 15),
    };
};

} // namespace Quibblix::Wire
