#pragma once

#include "common/Party.h"
#include "ui/elements/TextElement.h"
#include "game/INastyWordFilter.h"
#include "game/ISubWordSource.h"
#include "game/PanelColors.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

namespace Quibblix::Game {

// The words found in the round as one coloured, comma-separated text below the letters: during
// a round the player's own words, after it also the others' words and, for a player who played
// alone, every word that was missed. Decorated letters (an extra letter, a multiplier) stand out.
class FoundWordsList {
public:
    using Party = Common::Party;

    FoundWordsList(const INastyWordFilter& nastyWords, const ISubWordSource& currentDictionary);

    // Of the current skin; the screen rebuilds the text after changing them.
    PanelColors Colors;
    // The list as rich text.
    Ui::TextElement FoundWordsText{QStringLiteral("FoundWordsText")};
    // The same list with the points of every found word after it in small, quiet figures, for the
    // view to bind to; words that nobody found have none.
    Ui::TextElement FoundWordsWithPointsText{QStringLiteral("FoundWordsWithPointsText")};
    // The points a recorded word earned in this round; none set, the list shows no points.
    std::function<int(const QString& recordedWord)> WordPoints;

    // Longer strings first; equal lengths in ordinal order. Negative when a comes first.
    static int ComparisonByLengthAndThenByLetters(const QString& a, const QString& b);
    // Ordinal, case-insensitive; false for an empty word.
    static bool IsWordInList(const QString& word, const QStringList& list);

    QString ReplaceNastyWordLettersIfNeeded(const QString& word) const;
    // points: for word i of the list, the text that follows it ("" for none).
    QString GetColoredString(const QString& wordListString, int myWordCount, const QStringList& points = {}) const;

    void Clear();
    void ShowMyFoundWords(const QStringList& myFoundWords);
    // With the recorded words of every user of the round (user name → words), as the server or
    // the offline game answers: takes my words from them into myFoundWords and shows the list.
    void ShowFoundWords(const QMap<QString, QStringList>& userFoundWords, const QString& myUserName,
                        bool includeOthers, const Party& party, const QString& lettersInOriginalOrder,
                        QStringList& myFoundWords);

private:
    // Both texts from one comma-separated list; scored: which of its words earned points.
    void Show(const QString& wordListString, int myWordCount, const QStringList& words, const QList<bool>& scored);

    const INastyWordFilter& nastyWords;
    const ISubWordSource& currentDictionary;
};

} // namespace Quibblix::Game
