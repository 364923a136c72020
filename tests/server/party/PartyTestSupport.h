#pragma once

#include "common/AnagramDictionary.h"
#include "server/party/PartyEvents.h"
#include "server/party/PartyPlayer.h"
#include "support/TestPaths.h"

#include <QFile>
#include <memory>
#include <vector>

namespace Quibblix::Server::Test {

// The folder of a small English dictionary whose round words are GARDENS, MONSTER and PLANETS, and
// which holds words of the fallback letters KELVORGAMES as well.
inline QString FixtureDictionaryFolder() { return Quibblix::Test::FixturePath(QStringLiteral("server/party")); }

inline std::unique_ptr<Common::AnagramDictionary> LoadFixtureDictionary()
{
    QFile file(FixtureDictionaryFolder() + QStringLiteral("/dic.EN"));
    file.open(QIODevice::ReadOnly);
    return std::make_unique<Common::AnagramDictionary>(QString::fromUtf8(file.readAll()), false);
}

inline const QDateTime T0(QDate(2026, 1, 5), QTime(12, 0), Qt::UTC);

inline QDateTime At(double seconds) { return T0.addMSecs(static_cast<qint64>(seconds * 1000)); }

inline PartyPlayer Player(UserId id, const QString& name, const QString& extraItem = QString())
{
    PartyPlayer player;
    player.Id = id;
    player.UserName = name;
    player.SymbolInfo = Common::UserSymbolInfo::CreateDefault();
    player.Language = Common::Languages::English;
    player.ExtraItem = extraItem;
    player.RankPosition = static_cast<int>(id);
    return player;
}

// Keeps what the engine reported, so that a test can see each event arrive once.
class RecordingEvents : public PartyEvents {
public:
    struct LeftEarly {
        Common::Languages Language;
        bool FriendParty;
        PlayerOutcome Player;
    };

    bool WordAccepted(UserId player, Common::Languages, const QString& bareWord, const QDateTime&) override
    {
        accepted.push_back({player, bareWord});
        return groupWords.contains(bareWord);
    }
    void PlayerLeftEarly(Common::Languages language, bool friendParty, const PlayerOutcome& player,
                         const QDateTime&) override
    {
        leftEarly.push_back({language, friendParty, player});
    }
    void PartyEnded(const PartyOutcome& outcome, const QDateTime&) override { ended.push_back(outcome); }

    // Words that count for a found-word-group achievement.
    QStringList groupWords;
    std::vector<std::pair<UserId, QString>> accepted;
    std::vector<LeftEarly> leftEarly;
    std::vector<PartyOutcome> ended;
};

} // namespace Quibblix::Server::Test
