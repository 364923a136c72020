#include "game/screen/GameWindowTexts.h"
#include "i18n/Trans.h"
#include "i18n/TransTables.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

using namespace Quibblix::I18n;
using namespace Qt::StringLiterals;
using Quibblix::Common::Languages;

namespace {

QString Placed(const QString& name, Languages language)
{
    for (const auto& text : Quibblix::GameScreen::GameWindowTexts())
        if (text.Name == name)
            return text.Translations[int(language)];
    ADD_FAILURE() << "no placed text " << name.toStdString();
    return QString();
}

QString Keyed(TransKey key, Languages language) { return TransTables::Filled().Get(key, language); }

using TextIn = std::function<QString(Languages)>;

TextIn PlacedText(const QString& name)
{
    return [name](Languages language) { return Placed(name, language); };
}

TextIn KeyedText(TransKey key)
{
    return [key](Languages language) { return Keyed(key, language); };
}

// A player meets an idea on a button, in a header and in a message: each language calls it by one
// term in all of them, so that the button and the message about it are seen to belong together.
TEST(GameWindowTexts, EachIdeaHasOneTermInEachLanguage)
{
    struct Idea {
        const char* Name;
        // Magyar, English, Deutsch, Espanol; found in every text without regard to case.
        QStringList Terms;
        std::vector<TextIn> Texts;
    };
    const Idea ideas[] = {
        {"hint",
         {u"segítség"_s, u"hint"_s, u"Hinweis"_s, u"pista"_s},
         {PlacedText(u"ButtonHint"_s), KeyedText(Trans::Game::HintRunOut)}},
        {"party",
         {u"játék"_s, u"game"_s, u"Spiel"_s, u"partida"_s},
         {PlacedText(u"LeavePartyHeader"_s), PlacedText(u"HelpPopupText"_s), KeyedText(Trans::Game::Party), KeyedText(Trans::Game::HeaderPartyEnded),
          KeyedText(Trans::Game::HeaderStartParty), KeyedText(Trans::Tips::Tip10)}},
        {"round",
         {u"kör"_s, u"round"_s, u"Runde"_s, u"ronda"_s},
         {KeyedText(Trans::Game::Round), KeyedText(Trans::Game::HeaderRoundWonBy),
          KeyedText(Trans::Game::HeaderWaitingStartRound)}},
    };
    for (const Idea& idea : ideas)
        for (const Languages language : Trans::AllLanguages)
            for (const TextIn& text : idea.Texts) {
                const QString shown = text(language);
                EXPECT_TRUE(shown.contains(idea.Terms[int(language)], Qt::CaseInsensitive))
                    << idea.Name << ": \"" << shown.toStdString() << "\" in language " << int(language);
            }
}

} // namespace
