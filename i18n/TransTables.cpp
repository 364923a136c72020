/*
 * Builds the text tables once and answers lookups by key, by array index and for ordinal numbers.
 * Filled makes the one shared instance, whose Init methods copy the built-in UTF-16 texts into
 * hashes by way of the Add methods; after that the lookups only read. An unknown key throws, while
 * an invalid language or an unknown array item gives MISSING.
 */
#include "i18n/TransTables.h"

#include "common/Error.h"
#include "i18n/TransTexts.h"

namespace Quibblix::I18n {

using namespace Qt::StringLiterals;

namespace {

TransTables::Texts ToTexts(const TransTexts::LanguageTexts& texts)
{
    TransTables::Texts result;
    // With no length given, fromUtf16 reads up to a zero character, so each built-in text has to
    // end with one.
    for (int i = 0; i < Common::LANGUAGE_COUNT; ++i)
        result[i] = QString::fromUtf16(texts[i]);
    return result;
}

bool IsValid(Common::Languages language)
{
    // The language serves as an array index, so its number is checked before use.
    const int index = static_cast<int>(language);
    return index >= 0 && index < Common::LANGUAGE_COUNT;
}

} // namespace

const TransTables& TransTables::Filled()
{
    // C++ runs this initializer once, even when several threads make the first call together. If
    // an Init method throws, nothing is kept and the next call starts again.
    static const TransTables tables = [] {
        TransTables filling;
        filling.InitEnumDic();
        filling.InitOrdinalPostfixes();
        filling.InitArrayDic();
        return filling;
    }();
    return tables;
}

void TransTables::InitEnumDic()
{
    for (const TransTexts::KeyedText& entry : TransTexts::Keyed())
        AddToEnumDic(entry.Key, ToTexts(entry.Texts));
}

void TransTables::InitArrayDic()
{
    const auto levels = TransTexts::AchievementLevels();
    // The position in the list is the index callers ask for, starting at 0.
    for (int level = 0; level < int(levels.size()); ++level)
        AddToArrayDic(TransKeys::ArrayType::AchievementLevels, level, ToTexts(levels[level]));
}

void TransTables::InitOrdinalPostfixes()
{
    for (const TransTexts::OrdinalSuffix& entry : TransTexts::OrdinalSuffixes()) {
        const Texts suffixes = ToTexts(entry.Suffixes);
        AddOrdinalPostFix(entry.LastDigit, QStringList(suffixes.begin(), suffixes.end()));
    }
}

void TransTables::AddToEnumDic(TransKey key, const Texts& texts)
{
    // An insert would silently replace the earlier text, so a repeated key is reported instead.
    if (enumdic.contains(key))
        throw Common::Error(u"ERROR-2070 Key added twice: "_s + key.ToString());
    enumdic.insert(key, texts);
}

void TransTables::AddToArrayDic(TransKeys::ArrayType type, int index, const Texts& texts)
{
    GetOrCreateArray(type).insert(index, texts);
}

void TransTables::AddOrdinalPostFix(int lastDigit, const QStringList& texts)
{
    if (texts.size() != Common::LANGUAGE_COUNT)
        throw Common::Error(u"ERROR-2068"_s);
    // Turns the row round: the texts arrive as one digit in all languages and are stored by
    // language first, then by digit.
    for (int i = 0; i < Common::LANGUAGE_COUNT; ++i)
        ordinalPostFixes[i].insert(lastDigit, texts[i]);
}

// The operator adds an empty array for a type not seen before, which is why the const lookups use
// constFind instead.
TransTables::ArrayItems& TransTables::GetOrCreateArray(TransKeys::ArrayType type) { return arraydic[type]; }

QString TransTables::TextIn(const Texts& texts, Languages language)
{
    return IsValid(language) ? texts[static_cast<int>(language)] : MISSING.toString();
}

QString TransTables::Get(TransKey key, Languages language) const
{
    const auto found = enumdic.constFind(key);
    if (found == enumdic.cend())
        throw Common::Error(u"ERROR-2069 Key not found: "_s + key.ToString());
    return TextIn(*found, language);
}

QString TransTables::GetArrayItem(TransKeys::ArrayType type, int index, Languages language) const
{
    const auto items = arraydic.constFind(type);
    if (items == arraydic.cend())
        return MISSING.toString();
    // Looked up by index rather than counted, so that a negative index cannot reach a wrong item.
    const auto item = items->constFind(index);
    return item == items->cend() ? MISSING.toString() : TextIn(*item, language);
}

QString TransTables::GetOrdinal(int number, Languages language) const
{
    // Has to come before the language is used as an index below.
    if (!IsValid(language))
        return MISSING.toString();
    // A negative number leaves a negative remainder, which has no suffix.
    const QHash<int, QString>& suffixes = ordinalPostFixes[static_cast<int>(language)];
    // Only the last digit chooses the suffix: 23 looks up 3.
    const auto found = suffixes.constFind(number % 10);
    if (found == suffixes.cend())
        return MISSING.toString();
    // English 11, 12 and 13 break the last-digit rule, in higher hundreds too: 112 leaves 12 and
    // gives "112th", while 122 leaves 22 and keeps the suffix of 2.
    const int lastTwoDigits = number % 100;
    const bool englishTeen =
        language == Languages::English && (lastTwoDigits == 11 || lastTwoDigits == 12 || lastTwoDigits == 13);
    return QString::number(number) + (englishTeen ? u"th"_s : *found);
}

} // namespace Quibblix::I18n
