#pragma once

#include "net/wire/TopUser.h"
#include "ui/elements/TextElement.h"

#include <QChar>
#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>
#include <utility>

namespace Quibblix::Lobby {

// One user's card: symbol, name, rank, achievements and stars, party record, strength and country.
// The main menu shows the session's user in it, the leaderboard the entry chosen.
class Profile : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The profile panel belongs to its window")
    Q_PROPERTY(Quibblix::Ui::TextElement* TextSymbol READ TextSymbol CONSTANT)
    Q_PROPERTY(Quibblix::Ui::TextElement* TextUserName READ TextUserName CONSTANT)
    Q_PROPERTY(Quibblix::Ui::TextElement* TextRankPosition READ TextRankPosition CONSTANT)
    Q_PROPERTY(Quibblix::Ui::TextElement* TextAchievementsAndStars READ TextAchievementsAndStars CONSTANT)
    Q_PROPERTY(Quibblix::Ui::TextElement* TextPartyWonCount READ TextPartyWonCount CONSTANT)
    Q_PROPERTY(Quibblix::Ui::TextElement* TextStrength READ TextStrength CONSTANT)
    // The two-letter country code; the view draws the flag for it.
    Q_PROPERTY(Quibblix::Ui::TextElement* FlagSpriteAtlasSprite READ FlagSpriteAtlasSprite CONSTANT)

public:
    // The rank of a profile that has none.
    static constexpr qint32 NO_RANK_POSITION = 10000;
    static inline const QString PENDING_TEXT = QStringLiteral("...");

    // symbolFont: the font the user symbols are drawn in; a symbol it lacks shows as the default one.
    explicit Profile(QFont symbolFont, QObject* parent = nullptr);

    void Show(const Common::TopUser& user);
    // The user's symbol and colour when the font can draw the symbol; none for a symbol it lacks
    // or a record the server sent damaged.
    static std::optional<std::pair<QChar, QColor>> DrawableSymbol(const QFont& font, const Common::UserSymbolInfo& symbol);
    static int GetPartyWonPercentage(qint32 won, qint32 parties);

    Ui::TextElement* TextSymbol() { return &textSymbol; }
    Ui::TextElement* TextUserName() { return &textUserName; }
    Ui::TextElement* TextRankPosition() { return &textRankPosition; }
    Ui::TextElement* TextAchievementsAndStars() { return &textAchievementsAndStars; }
    Ui::TextElement* TextPartyWonCount() { return &textPartyWonCount; }
    Ui::TextElement* TextStrength() { return &textStrength; }
    Ui::TextElement* FlagSpriteAtlasSprite() { return &flagSpriteAtlasSprite; }

private:
    // The numbers are about to be written in another language: they wait for the next Show.
    void OnBeforeLanguageChanged();

    QFont symbolFont;
    Ui::TextElement textSymbol{QStringLiteral("TextSymbol"), this};
    Ui::TextElement textUserName{QStringLiteral("TextUserName"), this};
    Ui::TextElement textRankPosition{QStringLiteral("TextRankPosition"), this};
    Ui::TextElement textAchievementsAndStars{QStringLiteral("TextAchievementsAndStars"), this};
    Ui::TextElement textPartyWonCount{QStringLiteral("TextPartyWonCount"), this};
    Ui::TextElement textStrength{QStringLiteral("TextStrength"), this};
    Ui::TextElement flagSpriteAtlasSprite{QStringLiteral("FlagSpriteAtlasSprite"), this};
};

} // namespace Quibblix::Lobby
