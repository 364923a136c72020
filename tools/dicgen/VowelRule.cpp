/*
 * Decides whether a word has a vowel by its language's letters, and filters lists by that test.
 */
#include "tools/dicgen/VowelRule.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Quibblix::DicGen {

using Common::Languages;

namespace {

QStringView VowelsOf(Languages language)
{
    switch (language) {
    case Languages::Magyar: return u"AEIOUÁÉÍÓÖŐÚÜŰ";
    case Languages::Deutsch: return u"AEIOUÄÖÜ";
    case Languages::English:
    case Languages::Espanol: break;
    }
    // English and Spanish share the plain five; Y is handled by the caller.
    return u"AEIOU";
}

} // namespace

bool HasVowel(Languages language, const QString& word)
{
    const QStringView vowels = VowelsOf(language);
    const auto isVowel = [&](QChar letter) { return vowels.contains(letter) || (letter == u'Y' && language != Languages::Magyar); };
    // The first letter is checked without the Y exception, the rest with it. The emptiness test
    // guards front() and begin() + 1, and makes an empty word count as vowelless.
    return !word.isEmpty() && (vowels.contains(word.front()) || std::any_of(word.begin() + 1, word.end(), isVowel));
}

QStringList DropWordsWithoutVowel(Languages language, const QStringList& words, RuleReports& reports)
{
    return ApplyRule(u"no vowel (abbreviations, symbols, letter names)"_s, words,
                     [&](const QString& word) { return !HasVowel(language, word); }, reports);
}

} // namespace Quibblix::DicGen
