/*
 * Fills the text elements of one user's card from a user record. Show writes them all in one pass
 * and takes the symbol from DrawableSymbol and the percentage from GetPartyWonPercentage. Before a
 * language change the number texts become a placeholder, which stays until Show is called again.
 */
#include "lobby/Profile.h"

#include "app/root/ProgramGlobal.h"
#include "common/UserSymbolInfo.h"
#include "platform/text/TextFonts.h"

#include <QColor>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace Quibblix::Lobby {

using Common::UserSymbolInfo;

Profile::Profile(QFont symbolFont, QObject* parent) : QObject(parent), symbolFont(std::move(symbolFont))
{
    setObjectName(u"Profile"_s);
    connect(&Root::ProgramGlobal::LanguageEvents(), &Root::LanguageChangeEvents::BeforeLanguageChanged, this,
            &Profile::OnBeforeLanguageChanged);
}

std::optional<std::pair<QChar, QColor>> Profile::DrawableSymbol(const QFont& font, const UserSymbolInfo& symbol)
{
    // An exception while the symbol or its colour is read counts like too little data or a missing
    // glyph: the caller gets nothing and shows the default symbol.
    try {
        if (symbol.Data.size() >= 4 && Platform::Text::HasCharacter(font, symbol.Symbol().unicode()))
            return std::pair{symbol.Symbol(), QColor::fromRgbF(symbol.R(), symbol.G(), symbol.B())};
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

void Profile::Show(const Common::TopUser& user)
{
    if (const auto drawable = DrawableSymbol(symbolFont, user.SymbolInfo())) {
        textSymbol.SetText(QString(drawable->first));
        textSymbol.SetColor(drawable->second.name(QColor::HexRgb));
    } else {
        // No colour of its own: the view draws it in the skin's primary colour, which follows the skin.
        textSymbol.SetText(QString(QChar(UserSymbolInfo::DEFAULT_SYMBOL_CHAR)));
        textSymbol.SetColor(QString());
    }
    textUserName.SetText(user.UserName);
    const qint32 rank = user.RankPosition();
    // Both 0 and 10000 mean that there is no rank to show.
    textRankPosition.SetText(rank == 0 || rank == NO_RANK_POSITION ? u"?"_s : QString::number(rank));
    textAchievementsAndStars.SetText(u"%1\u01D2+%2\u2605"_s.arg(user.CompletedAchievementCount()).arg(user.StarCount()));
    // The parties played come first: 3 won of 12 starts with "12/3" and ends with "(25%)".
    textPartyWonCount.SetText(u"%1/%2\u01D4(%3%)"_s.arg(user.PartyCount())
                                  .arg(user.PartyWonCount())
                                  .arg(GetPartyWonPercentage(user.PartyWonCount(), user.PartyCount())));
    textStrength.SetText(u"%1\u270A"_s.arg(user.Strength()));
    flagSpriteAtlasSprite.SetText(user.CountryCode.toUpper());
    // A code of any length but two hides the flag, an empty one included.
    flagSpriteAtlasSprite.SetVisible(user.CountryCode.size() == 2);
}

int Profile::GetPartyWonPercentage(qint32 won, qint32 parties)
{
    if (parties == 0)
        return 0;
    // 1 of 300 gives 0.33, raised to 1; 1 of 8 gives 12.5 and becomes 12, 3 of 8 gives 37.5 and
    // becomes 38.
    float p = float(won) * 100.0f / float(parties);
    // A first win among many parties still shows as 1 %, not as none; 0.001 % itself does not.
    if (p > 0.001f && p < 1.0f)
        p = 1.0f;
    // The default rounding mode takes exact halves to the even neighbour.
    return int(std::nearbyint(p));
}

void Profile::OnBeforeLanguageChanged()
{
    for (Ui::TextElement* text : {&textRankPosition, &textAchievementsAndStars, &textPartyWonCount, &textStrength})
        text->SetText(PENDING_TEXT);
}

} // namespace Quibblix::Lobby
