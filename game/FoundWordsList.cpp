/*
 * Builds the found-words text in two versions, without and with points. ShowFoundWords puts my
 * words first, then, sorted together, the others' words and, in a party of one, the missed ones;
 * ShowMyFoundWords takes mine alone. Both hand Show a comma-separated string plus lists in the
 * same word order, and GetColoredString counts commas to know which word it is in. So no word may
 * contain a comma, and the lists must stay in step with the text.
 */
#include "game/FoundWordsList.h"

#include "ui/ColorX.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Quibblix::Game {

namespace {

const QString SEPARATOR = u", "_s;

} // namespace

FoundWordsList::FoundWordsList(const INastyWordFilter& nastyWords, const ISubWordSource& currentDictionary)
    : nastyWords(nastyWords), currentDictionary(currentDictionary)
{
    Clear();
}

int FoundWordsList::ComparisonByLengthAndThenByLetters(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return a.size() > b.size() ? -1 : 1;
    return QString::compare(a, b, Qt::CaseSensitive);
}

bool FoundWordsList::IsWordInList(const QString& word, const QStringList& list)
{
    if (word.isEmpty())
        return false;
    return std::any_of(list.begin(), list.end(),
                       [&](const QString& entry) { return QString::compare(entry, word, Qt::CaseInsensitive) == 0; });
}

QString FoundWordsList::ReplaceNastyWordLettersIfNeeded(const QString& word) const
{
    // The mask keeps the word's length, so it still sorts among words of its size. An asterisk is
    // not a letter, so GetColoredString leaves it in the colour in force.
    if (nastyWords.HideNastyWords() && nastyWords.IsNastyWord(word))
        return QString(word.size(), u'*');
    return word;
}

// Walks the text by character, with i as the index of the current word. With myWordCount 1, "cAT2,
// DOG" gives C in normal, AT in light and ×2 in normal; the comma moves i to 1, so it and DOG come
// out in normal.
QString FoundWordsList::GetColoredString(const QString& wordListString, int myWordCount,
                                         const QStringList& points) const
{
    const QString light = Ui::ColorX(Colors.TextLight).ToTextColorTag();
    const QString normal = Ui::ColorX(Colors.TextNormal).ToTextColorTag();
    const QString dark = Ui::ColorX(Colors.TextDark).ToTextColorTag();
    QString result;
    result.reserve(wordListString.size() * 2);
    int i = 0;
    QString current = light;
    bool anyWritten = false;
    // Writes a colour tag only when the colour changes. The first write needs one regardless,
    // because current starts as light before any tag is in the result.
    const auto write = [&](const QString& color, QStringView text) {
        if (!anyWritten || color != current)
            result += color;
        anyWritten = true;
        current = color;
        result += text;
    };
    // Smaller and in the darkest shade, so that the words still read as one list.
    const auto writePoints = [&] {
        const QString text = points.value(i);
        if (text.isEmpty())
            return;
        result += u"<size=70%>"_s;
        write(dark, text);
        result += u"</size>"_s;
    };
    for (const QChar c : wordListString) {
        const bool mine = i < myWordCount;
        if (c == u',') {
            // The points belong to the word just ended, so they are written before i moves on; the
            // comma then takes the colour of the word after it.
            writePoints();
            ++i;
            write(i < myWordCount ? light : normal, u",");
        } else if (c.isDigit()) {
            write(mine ? normal : dark, QString(u'×') + c);
        } else if (c.isLower()) {
            write(mine ? normal : dark, QString(c.toUpper()));
        } else if (c.isLetter()) {
            write(mine ? light : normal, QStringView(&c, 1));
        } else {
            write(current, QStringView(&c, 1));
        }
    }
    // The last word may have no comma after it. If the text ends with a separator, i is already
    // past the list and value() yields an empty string, so nothing is added.
    writePoints();
    return result;
}

void FoundWordsList::Show(const QString& wordListString, int myWordCount, const QStringList& words,
                          const QList<bool>& scored)
{
    FoundWordsText.SetText(GetColoredString(wordListString, myWordCount));
    QStringList points;
    if (WordPoints) {
        // Points are looked up by the word as recorded, not as shown, so a masked word still gets
        // its own. An unscored word adds an empty entry, which keeps the indexes aligned.
        for (qsizetype i = 0; i < words.size(); ++i)
            points.append(scored.value(i) ? u"\u202F"_s + QString::number(WordPoints(words[i])) : QString());
    }
    FoundWordsWithPointsText.SetText(GetColoredString(wordListString, myWordCount, points));
}

void FoundWordsList::Clear()
{
    FoundWordsText.SetText(QString());
    FoundWordsWithPointsText.SetText(QString());
}

void FoundWordsList::ShowMyFoundWords(const QStringList& myFoundWords)
{
    QStringList shown;
    shown.reserve(myFoundWords.size());
    for (const QString& word : myFoundWords)
        shown.append(ReplaceNastyWordLettersIfNeeded(word));
    Show(shown.join(SEPARATOR), static_cast<int>(myFoundWords.size()), myFoundWords,
         QList<bool>(myFoundWords.size(), true));
}

void FoundWordsList::ShowFoundWords(const QMap<QString, QStringList>& userFoundWords, const QString& myUserName,
                                    bool includeOthers, const Party& party, const QString& lettersInOriginalOrder,
                                    QStringList& myFoundWords)
{
    // Replaces the caller's list, with an empty one when the user has no entry.
    myFoundWords = userFoundWords.value(myUserName);
    if (!includeOthers) {
        ShowMyFoundWords(myFoundWords);
        return;
    }
    QString text;
    for (const QString& word : myFoundWords)
        text += ReplaceNastyWordLettersIfNeeded(word) + SEPARATOR;

    // Duplicates are told apart on the words as found, the list shows them masked.
    struct Other {
        QString Shown;
        QString Found;
        bool Scored;
    };
    QStringList collected;
    std::vector<Other> others;
    const auto collect = [&](const QString& word, bool scored) {
        collected.append(word);
        others.push_back({ReplaceNastyWordLettersIfNeeded(word), word, scored});
    };
    // QMap runs in key order, so when several others found a word, the spelling of the first user
    // is kept, and its points with it.
    for (auto entry = userFoundWords.cbegin(); entry != userFoundWords.cend(); ++entry) {
        if (entry.key() == myUserName)
            continue;
        for (const QString& word : entry.value()) {
            if (!IsWordInList(word, collected))
                collect(word, true);
        }
    }
    if (party.UserList.size() == 1) {
        // My words may carry decorations (a lower-case extra letter, a multiplier digit); a word
        // found with one is not a missed word.
        for (const QString& word : currentDictionary.GetSubWordsOf(lettersInOriginalOrder)) {
            if (!Party::IsWordIn(word, myFoundWords) && !IsWordInList(word, collected))
                collect(word, false);
        }
    }
    // Sorts by the shown form, so masked words come before unmasked ones of equal length, as '*'
    // precedes digits and letters. Equal masks keep the order they were collected in.
    std::stable_sort(others.begin(), others.end(), [](const Other& a, const Other& b) {
        return ComparisonByLengthAndThenByLetters(a.Shown, b.Shown) < 0;
    });
    QStringList words = myFoundWords;
    QList<bool> scored(myFoundWords.size(), true);
    for (const Other& other : others) {
        text += other.Shown + SEPARATOR;
        words.append(other.Found);
        scored.append(other.Scored);
    }
    Show(text, static_cast<int>(myFoundWords.size()), words, scored);
}

} // namespace Quibblix::Game
