/*
 * Merges the words that the players found with all words of the round into one review, grouped by
 * length. Finds are entered first, then the remaining words as missed, then points and uniqueness
 * are settled, and last the sorted list is cut into groups. Each word has one entry under its bare
 * form, with a points column per player in the order of Players.
 */
#include "game/RoundReview.h"

#include "common/Party.h"

#include <algorithm>

namespace Quibblix::Game {

namespace {

using Common::Party;

// Missed and MissedRare can share a rank because one review never holds both: which one is used
// depends on whether common words were given.
int KindRank(RoundReview::Kind kind)
{
    switch (kind) {
    case RoundReview::Kind::Found:
        return 0;
    case RoundReview::Kind::MissedCommon:
        return 1;
    case RoundReview::Kind::Missed:
    case RoundReview::Kind::MissedRare:
        return 2;
    }
    return 2;
}

// My name must stay first, because Build treats column 0 as mine. The other names follow without
// duplicates, and finders missing from the player list are still given a column.
QStringList PlayersMeFirst(const RoundReview::Input& input)
{
    QStringList players{input.MyUserName};
    const auto add = [&](const QString& name) {
        if (!name.isEmpty() && !players.contains(name))
            players.append(name);
    };
    for (const QString& name : input.PlayerNames)
        add(name);
    for (auto entry = input.UserFoundWords.cbegin(); entry != input.UserFoundWords.cend(); ++entry)
        add(entry.key());
    return players;
}

} // namespace

RoundReview RoundReview::Build(const Input& input)
{
    RoundReview review;
    review.Players = PlayersMeFirst(input);
    const qsizetype playerCount = review.Players.size();

    // Bare word → its entry; the finds of every player fill its columns.
    QMap<QString, Word> words;
    const auto entry = [&](const QString& bare) -> Word& {
        auto found = words.find(bare);
        if (found == words.end()) {
            Word word;
            word.Bare = bare;
            word.Shown = input.Shown ? input.Shown(bare) : bare;
            word.IsRoundWord = bare == input.RoundWord.toUpper();
            word.PointsByPlayer = QList<int>(playerCount, 0);
            found = words.insert(bare, word);
        }
        return *found;
    };
    for (qsizetype column = 0; column < playerCount; ++column) {
        for (const QString& recorded : input.UserFoundWords.value(review.Players[column])) {
            const QString bare = Party::GetBareWord(recorded);
            if (bare.isEmpty())
                continue;
            Word& word = entry(bare);
            word.State = Kind::Found;
            // A player's word counts once, as first recorded.
            if (word.PointsByPlayer[column] == 0)
                word.PointsByPlayer[column] = std::max(1, input.Points ? input.Points(recorded) : 0);
            if (column == 0 && !word.FoundByMe) {
                word.FoundByMe = true;
                word.Points = input.Points ? input.Points(recorded) : 0;
            }
        }
    }
    for (const QString& subWord : input.SubWords) {
        const QString bare = subWord.toUpper();
        // A found word keeps its state, and a repeated one is entered once.
        if (words.contains(bare))
            continue;
        Word& word = entry(bare);
        if (!input.CommonWords)
            word.State = Kind::Missed;
        else
            word.State = input.CommonWords->contains(bare) ? Kind::MissedCommon : Kind::MissedRare;
    }

    for (Word& word : words) {
        // My own finds already have points from their recorded form; the rest are valued by the
        // bare word.
        if (!word.FoundByMe)
            word.Points = input.Points ? input.Points(word.Bare) : 0;
        const auto finders = std::count_if(word.PointsByPlayer.cbegin(), word.PointsByPlayer.cend(),
                                           [](int points) { return points > 0; });
        // A lone player's finds are not called unique.
        word.Unique = playerCount > 1 && finders == 1;
    }

    QList<Word> ordered(words.cbegin(), words.cend());
    // Longest first, then found before missed, then alphabetical. The grouping below needs equal
    // lengths side by side, as it only compares with the last group.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Word& a, const Word& b) {
        if (a.Bare.size() != b.Bare.size())
            return a.Bare.size() > b.Bare.size();
        if (KindRank(a.State) != KindRank(b.State))
            return KindRank(a.State) < KindRank(b.State);
        return a.Bare < b.Bare;
    });
    for (const Word& word : ordered) {
        if (review.Groups.isEmpty() || review.Groups.back().Length != word.Bare.size())
            review.Groups.append(Group{static_cast<int>(word.Bare.size()), {}});
        review.Groups.back().Words.append(word);
        if (word.State != Kind::Found)
            review.MissedWords.append(word.Bare);
    }
    return review;
}

} // namespace Quibblix::Game
