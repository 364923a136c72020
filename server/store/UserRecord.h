#pragma once

#include "common/Languages.h"
#include "server/common/Ids.h"

#include <QDateTime>
#include <QString>
#include <array>

namespace Quibblix::Server::Store {

// A user's standing in one language: each language has its own parties, stars and rating.
struct LanguageStats {
    qint32 StarCount = 0;
    qint32 Strength = 1200;
    qint32 PartyCount = 0;
    qint32 PartyWonCount = 0;
    qint32 RoundWonCount = 0;
    qint32 FoundWordCount = 0;
    qint32 LongestWordLength = 0;
    qint32 BestPartyScore = 0;
    qint32 CompletedAchievementCount = 0;

    friend bool operator==(const LanguageStats&, const LanguageStats&) = default;
};

// One account as the store keeps it, less its password. Name, e-mail and password change only
// through UserStore::ChangeAccount, which keeps them unique; everything else through Modify.
struct UserRecord {
    UserId Id = 0;
    QString UserName;
    // "" when none.
    QString Email;
    // The four-character text of the user's symbol and colour.
    QString SymbolData;
    Common::Languages Language = Common::Languages::English;
    QString CountryCode = QStringLiteral("ZZ");
    // The profile's flag bits (UserProfile::LUCKY_WHEEL_AVAILABLE...).
    qint32 Flags = 0;
    QDateTime LuckyWheelUtc;
    // An upper-case letter or a multiplier digit won on the lucky wheel, "" when none.
    QString ExtraLetter;
    qint32 HintCount = 0;
    // Comma-separated upper-case words.
    QString WatchedWords;
    qint32 PressedRateAppCount = 0;
    qint32 PressedShareAppCount = 0;
    QDateTime CreatedUtc;
    QDateTime LastLoginUtc;
    std::array<LanguageStats, Common::LANGUAGE_COUNT> Stats{};

    LanguageStats& StatsOf(Common::Languages language) { return Stats[static_cast<std::size_t>(language)]; }
    const LanguageStats& StatsOf(Common::Languages language) const
    {
        return Stats[static_cast<std::size_t>(language)];
    }
};

} // namespace Quibblix::Server::Store
