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
    FoundWordsText.SetText(QString());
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
    if (nastyWords.HideNastyWords() && nastyWords.IsNastyWord(word))
        return QString(word.size(), u'*');
    return word;
}

QString FoundWordsList::GetColoredString(const QString& wordListString, int myWordCount) const
{
    const QString light = Ui::ColorX(Colors.TextLight).ToTextColorTag();
    const QString normal = Ui::ColorX(Colors.TextNormal).ToTextColorTag();
    const QString dark = Ui::ColorX(Colors.TextDark).ToTextColorTag();
    QString result;
    result.reserve(wordListString.size() * 2);
    int i = 0;
    QString current = light;
    bool anyWritten = false;
    const auto write = [&](const QString& color, QStringView text) {
        if (!anyWritten || color != current)
            result += color;
        anyWritten = true;
        current = color;
        result += text;
    };
    for (const QChar c : wordListString) {
        const bool mine = i < myWordCount;
        if (c == u',') {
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
    return result;
}

void FoundWordsList::ShowMyFoundWords(const QStringList& myFoundWords)
{
    QStringList shown;
    shown.reserve(myFoundWords.size());
    for (const QString& word : myFoundWords)
        shown.append(ReplaceNastyWordLettersIfNeeded(word));
    FoundWordsText.SetText(GetColoredString(shown.join(SEPARATOR), static_cast<int>(myFoundWords.size())));
}

void FoundWordsList::ShowFoundWords(const QMap<QString, QStringList>& userFoundWords, const QString& myUserName,
                                    bool includeOthers, const Party& party, const QString& lettersInOriginalOrder,
                                    QStringList& myFoundWords)
{
    myFoundWords = userFoundWords.value(myUserName);
    if (!includeOthers) {
        ShowMyFoundWords(myFoundWords);
        return;
    }
    QString text;
    for (const QString& word : myFoundWords)
        text += ReplaceNastyWordLettersIfNeeded(word) + SEPARATOR;

    // Duplicates are told apart on the words as found, the list shows them masked.
    QStringList collected;
    QStringList others;
    const auto collect = [&](const QString& word) {
        collected.append(word);
        others.append(ReplaceNastyWordLettersIfNeeded(word));
    };
    for (auto entry = userFoundWords.cbegin(); entry != userFoundWords.cend(); ++entry) {
        if (entry.key() == myUserName)
            continue;
        for (const QString& word : entry.value()) {
            if (!IsWordInList(word, collected))
                collect(word);
        }
    }
    if (party.UserList.size() == 1) {
        // My words may carry decorations (a lower-case extra letter, a multiplier digit); a word
        // found with one is not a missed word.
        for (const QString& word : currentDictionary.GetSubWordsOf(lettersInOriginalOrder)) {
            if (!Party::IsWordIn(word, myFoundWords) && !IsWordInList(word, collected))
                collect(word);
        }
    }
    std::stable_sort(others.begin(), others.end(), [](const QString& a, const QString& b) {
        return ComparisonByLengthAndThenByLetters(a, b) < 0;
    });
    for (const QString& word : others)
        text += word + SEPARATOR;
    FoundWordsText.SetText(GetColoredString(text, static_cast<int>(myFoundWords.size())));
}

} // namespace Quibblix::Game
