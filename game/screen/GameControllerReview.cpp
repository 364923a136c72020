// The review after a round: the round's words by length, found and missed, and who found which.
#include "game/screen/GameController.h"

#include "app/root/PackagedResources.h"

namespace Quibblix::GameScreen {

// Each language's list is read once and kept in commonWords. A missing list is kept too, as an
// empty optional, so it is not looked for again after the next round; callers must allow for it.
const std::optional<QSet<QString>>& GameController::CommonWordsOf(Common::Languages language)
{
    auto known = commonWords.find(language);
    if (known == commonWords.end()) {
        std::optional<QSet<QString>> words;
        if (const std::optional<QString> text =
                Root::PackagedResources::ReadText(Root::PackagedResources::CommonWordListName(language))) {
            // One word stands on each line, and blank lines are dropped so that no empty word gets
            // into the set.
            const QStringList lines = text->split(u'\n', Qt::SkipEmptyParts);
            words.emplace(lines.begin(), lines.end());
        }
        known = commonWords.emplace(language, std::move(words)).first;
    }
    return known->second;
}

void GameController::ShowRoundReview(const QMap<QString, QStringList>& userFoundWords)
{
    const Common::AnagramDictionary* dictionary = currentDictionary.Dictionary();
    if (!party || !user || !currentDictionary.IsReady() || !dictionary)
        return;
    const QString letters = LettersWithExtraLetter().Letters;
    Game::RoundReview::Input input;
    input.UserFoundWords = userFoundWords;
    input.MyUserName = user->UserName;
    for (const auto& player : party->UserList)
        input.PlayerNames.append(player->UserName);
    input.RoundWord = party->Letters();
    // The possible words come from the letters including the extra one, while RoundWord above
    // stays the party's own letters.
    input.SubWords = currentDictionary.GetSubWordsOf(letters);
    input.CommonWords = CommonWordsOf(dictionary->Language());
    input.Points = [this](const QString& word) { return WordPoints(word); };
    // Words pass through the same replacement as in the found-words list, so both show them alike.
    input.Shown = [this](const QString& word) { return foundWordsList.ReplaceNastyWordLettersIfNeeded(word); };
    roundReview.Show(Game::RoundReview::Build(input), letters.toUpper());
}

} // namespace Quibblix::GameScreen
