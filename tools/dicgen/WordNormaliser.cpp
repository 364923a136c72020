#include "tools/dicgen/WordNormaliser.h"

using namespace Qt::StringLiterals;

namespace Quibblix::DicGen {

using Common::Languages;

namespace {

// The letters a word may consist of after upper-casing, besides A to Z.
QStringView NationalLetters(Languages language)
{
    switch (language) {
    case Languages::Magyar: return u"ÁÉÍÓÖŐÚÜŰ";
    case Languages::Deutsch: return u"ÄÖÜ";
    case Languages::Espanol: return u"Ñ";
    case Languages::English: break;
    }
    return {};
}

// Spanish word games ignore the accent marks; Ñ is a letter of its own.
QChar FoldSpanishAccent(QChar letter)
{
    switch (letter.unicode()) {
    case u'Á': return u'A';
    case u'É': return u'E';
    case u'Í': return u'I';
    case u'Ó': return u'O';
    case u'Ú': case u'Ü': return u'U';
    default: return letter;
    }
}

bool IsGameLetter(Languages language, QChar letter)
{
    return (letter >= u'A' && letter <= u'Z') || NationalLetters(language).contains(letter);
}

// Hungarian spelling never writes a letter three times in a row; entries that do are
// drawn-out interjections (GÓÓÓL, BRRR).
bool HasTripledLetter(const QString& word)
{
    for (qsizetype i = 2; i < word.size(); ++i) {
        if (word.at(i) == word.at(i - 1) && word.at(i) == word.at(i - 2))
            return true;
    }
    return false;
}

} // namespace

CapitalisedEntries CapitalisedEntriesOf(Languages language)
{
    return language == Languages::Deutsch ? CapitalisedEntries::AreWords : CapitalisedEntries::AreNames;
}

std::optional<QString> NormaliseWord(Languages language, QStringView entry, CapitalisedEntries capitalised)
{
    // Decomposed accents would otherwise count as characters of their own.
    const QString composed = entry.toString().normalized(QString::NormalizationForm_C);
    if (composed.isEmpty())
        return std::nullopt;
    if (capitalised == CapitalisedEntries::AreNames && composed.front().isUpper())
        return std::nullopt;
    for (qsizetype i = 0; i < composed.size(); ++i) {
        const QChar c = composed.at(i);
        if (!c.isLetter())
            return std::nullopt;
        // A capital inside a word marks an abbreviation or a name (NRW, McDonald).
        if (i > 0 && c.isUpper())
            return std::nullopt;
    }
    // Full case mapping: ß becomes SS, as word games write it.
    QString word = composed.toUpper();
    for (QChar& c : word) {
        if (language == Languages::Espanol)
            c = FoldSpanishAccent(c);
        if (!IsGameLetter(language, c))
            return std::nullopt;
    }
    if (word.size() < 2 || (language == Languages::Magyar && HasTripledLetter(word)))
        return std::nullopt;
    return word;
}

QStringList DictionaryWordsOf(Languages language, const QStringList& sourceEntries, RuleReports* reports)
{
    const CapitalisedEntries capitalised = CapitalisedEntriesOf(language);
    RuleReport report{capitalised == CapitalisedEntries::AreNames
                          ? u"not in the game's letters, capitalised (names) or one letter"_s
                          : u"not in the game's letters, an abbreviation or one letter"_s,
                      {}, {}};
    QStringList words;
    words.reserve(sourceEntries.size());
    for (const QString& entry : sourceEntries) {
        if (std::optional<QString> word = NormaliseWord(language, entry, capitalised))
            words.append(std::move(*word));
        else if (reports)
            report.Removed.append(entry);
    }
    if (reports)
        reports->append(report);
    return words;
}

} // namespace Quibblix::DicGen
