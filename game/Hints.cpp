/*
 * Picks an unfound sub-word and spends a hint to light up its letters. ButtonHint_Clicked checks
 * the round, the dictionary and the hint count, lets ChooseASubwordForHint score the candidates,
 * and then asks the owner to grant the hint. The word is recorded and highlighted only in the
 * grant callback, so a refused request changes nothing here.
 */
#include "game/Hints.h"

#include "common/Log.h"
#include "i18n/Trans.h"

#include <QSet>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace Quibblix::Game {

using I18n::Trans;

namespace {

constexpr int SCORE_PER_LONGER_UNFOUND_WORD = 11;
constexpr int SCORE_BEGINS_LETTERS = 45;
constexpr int SCORE_INSIDE_LETTERS = 35;

int LengthScore(qsizetype length)
{
    switch (length) {
    case 4:
        return 30;
    case 5:
        return 100;
    case 6:
        return 70;
    case 7:
        return 40;
    case 8:
        return 20;
    default:
        return 0;
    }
}

} // namespace

Hints::Hints(IHintOwner& owner, WordEntry& wordEntry, const ISubWordSource& currentDictionary, IGameplayAudio& audio)
    : owner(owner), wordEntry(wordEntry), currentDictionary(currentDictionary), audio(audio)
{
}

void Hints::ButtonHint_Clicked()
{
    if (!owner.IsRoundPlaying() || !currentDictionary.IsReady())
        return;
    if (owner.SessionHintCount() <= 0) {
        HintFailed(Trans::Get(Trans::Game::HintRunOut));
        return;
    }
    // Words already hinted are left out too, so a further hint in the round gives a different
    // word.
    const QStringList exclude = owner.MyFoundWords() + myHintedWords;
    const QString word = ChooseASubwordForHint(currentDictionary, wordEntry.LettersInOriginalOrder(), exclude);
    if (word.isEmpty()) {
        HintFailed(Trans::Get(Trans::Game::HintNotFound));
        return;
    }
    // The callback may run after this method has returned, so the word is captured by value, and
    // this object must outlive the request.
    owner.UseHint([this, word](const HintGrant& grant) {
        myHintedWords.append(word);
        wordEntry.CurrentWordClear();
        wordEntry.ResetAllLetterButtons(false);
        wordEntry.HighlightButtonLetters(word);
        // Without a profile count, 3 hints become 2 and stay so; a count in the grant overrides
        // that result.
        owner.SetSessionHintCount(owner.SessionHintCount() - 1);
        if (grant.ProfileHintCount)
            owner.SetSessionHintCount(*grant.ProfileHintCount);
        ButtonHint.SetHintCount(owner.SessionHintCount());
        ButtonHint.ShowGlowEffect();
    });
}

void Hints::HintFailed(const QString& text)
{
    wordEntry.ShowTooltip(text, WordEntry::ToolTipColors::Yellow);
    audio.Play(GameplayAudio::HintFailedAudio);
}

QString Hints::ChooseASubwordForHint(const ISubWordSource& dic, const QString& originalWord,
                                     const QStringList& excludeWordList)
{
    const QStringList subs = dic.GetSubWordsOf(originalWord);
    if (subs.isEmpty())
        return QString();
    const QSet<QString> exclude(excludeWordList.begin(), excludeWordList.end());
    // The unfound sub-words in ordinal order: those that begin with a word follow it in one run.
    QStringList unfoundSorted;
    for (const QString& s : subs) {
        if (!exclude.contains(s))
            unfoundSorted.append(s);
    }
    std::sort(unfoundSorted.begin(), unfoundSorted.end());

    QString best;
    int bestScore = 0;
    for (const QString& s : subs) {
        if (s.size() < MIN_HINT_LENGTH || s.size() > MAX_HINT_LENGTH || exclude.contains(s))
            continue;
        // For the letters PLANETS, with PLANET and PLANETS the only longer unfound words that
        // begin with PLANE, PLANE scores 100 + 2 × 11 + 45 = 167, while PLANET scores 70 + 11 + 45
        // = 126.
        int score = LengthScore(s.size());
        // Every unfound entry that begins with s, less s's own entry.
        auto other = std::lower_bound(unfoundSorted.cbegin(), unfoundSorted.cend(), s);
        // The search lands on s itself, which is in the list because it passed the exclude test,
        // so stepping past it is valid.
        for (++other; other != unfoundSorted.cend() && other->startsWith(s); ++other)
            score += SCORE_PER_LONGER_UNFOUND_WORD;
        if (originalWord.startsWith(s))
            score += SCORE_BEGINS_LETTERS;
        else if (originalWord.contains(s))
            score += SCORE_INSIDE_LETTERS;
        // On a tie the word that comes earlier in the dictionary's answer stays.
        if (score > bestScore) {
            best = s;
            bestScore = score;
        }
    }
    if (Common::Log::IsEnabled())
        Common::Log::Debug(u"ChooseASubwordForHint chose '%1' from: %2"_s.arg(best, subs.join(u", "_s)));
    return best;
}

} // namespace Quibblix::Game
