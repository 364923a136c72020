#pragma once

#include "game/ButtonHint.h"
#include "game/GameplayAudio.h"
#include "game/IHintOwner.h"
#include "game/ISubWordSource.h"
#include "game/WordEntry.h"

#include <QString>
#include <QStringList>

namespace Quibblix::Game {

// A hint lights up a word that can still be found. The word is chosen from the sub-words of the
// round's letters, preferring five-letter words, words that begin other unfound words and pieces
// of the letters as they were dealt.
class Hints {
public:
    static constexpr int MIN_HINT_LENGTH = 4;
    static constexpr int MAX_HINT_LENGTH = 8;

    Hints(IHintOwner& owner, WordEntry& wordEntry, const ISubWordSource& currentDictionary, IGameplayAudio& audio);

    Game::ButtonHint ButtonHint;

    // The words given as hints this round.
    const QStringList& MyHintedWords() const { return myHintedWords; }
    void ClearHintedWords() { myHintedWords.clear(); }

    void ButtonHint_Clicked();

    // "" when no sub-word scores above zero. exclude is compared exactly, decorations and all.
    static QString ChooseASubwordForHint(const ISubWordSource& dic, const QString& originalWord,
                                         const QStringList& excludeWordList);

private:
    void HintFailed(const QString& text);

    IHintOwner& owner;
    WordEntry& wordEntry;
    const ISubWordSource& currentDictionary;
    IGameplayAudio& audio;
    QStringList myHintedWords;
};

} // namespace Quibblix::Game
