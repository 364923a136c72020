#pragma once

#include "common/Party.h"
#include "ui/elements/TextElement.h"
#include "game/INastyWordFilter.h"
#include "game/ISubWordSource.h"
#include "game/PanelColors.h"

#include <QMap>
#include <QString>
#include <QStringList>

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
    // The list as rich text, for the view to bind to.
    Ui::TextElement FoundWordsText{QStringLiteral("FoundWordsText")};

    // Longer strings first; equal lengths in ordinal order. Negative when a comes first.
    static int ComparisonByLengthAndThenByLetters(const QString& a, const QString& b);
    // Ordinal, case-insensitive; false for an empty word.
    static bool IsWordInList(const QString& word, const QStringList& list);

    QString ReplaceNastyWordLettersIfNeeded(const QString& word) const;
    QString GetColoredString(const QString& wordListString, int myWordCount) const;

    void ShowMyFoundWords(const QStringList& myFoundWords);
    // With the recorded words of every user of the round (user name → words), as the server or
    // the offline game answers: takes my words from them into myFoundWords and shows the list.
    void ShowFoundWords(const QMap<QString, QStringList>& userFoundWords, const QString& myUserName,
                        bool includeOthers, const Party& party, const QString& lettersInOriginalOrder,
                        QStringList& myFoundWords);

private:
    const INastyWordFilter& nastyWords;
    const ISubWordSource& currentDictionary;
};

} // namespace Quibblix::Game
