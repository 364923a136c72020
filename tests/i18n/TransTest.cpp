/*
 * Checks the translation tables and the lookups built on them. The first tests run over the keys
 * gathered by AllKeys and read the filled table with an explicit language, so they never touch the
 * current one. Later tests go through Trans, whose answers depend on the global current language;
 * they change it under a LanguageGuard so that the next test finds the start language again. Tests
 * that add entries do so in a TransTables of their own, leaving the shared table as it was.
 */
#include "LanguageGuard.h"

#include "common/Error.h"
#include "i18n/CompositeFormat.h"
#include "i18n/CurrentLanguageNotifier.h"
#include "i18n/Trans.h"

#include <QMetaEnum>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

using namespace Quibblix::I18n;
using namespace Qt::StringLiterals;
using Quibblix::Common::AchievementTransKeys;
using Quibblix::Common::Error;
using Quibblix::Common::Languages;

namespace {

// Reads the members through Qt's meta-object system, so Enum has to be registered with it, for
// instance by Q_ENUM. It goes by names, not values: two names with one value would add the same
// key twice and count twice in the total.
template <typename Enum>
void AppendAllOf(QList<TransKey>& keys)
{
    const QMetaEnum meta = QMetaEnum::fromType<Enum>();
    for (int i = 0; i < meta.keyCount(); ++i)
        keys.append(TransKey(static_cast<Enum>(meta.value(i))));
}

// Every key that should have a text, taken from the enumerations rather than from the table.
QList<TransKey> AllKeys()
{
    QList<TransKey> keys;
    AppendAllOf<Trans::Network>(keys);
    AppendAllOf<Trans::ServiceCall>(keys);
    AppendAllOf<Trans::Game>(keys);
    AppendAllOf<Trans::LuckyWheel>(keys);
    AppendAllOf<Trans::Misc>(keys);
    AppendAllOf<Trans::Tips>(keys);
    // This enumeration is walked by number, in two runs, since the values between them are not all
    // expected to have a text. Each run must be free of gaps, and a key added beyond its last
    // member is not covered until the bound is moved.
    for (int value = int(AchievementTransKeys::Unknown); value <= int(AchievementTransKeys::PressedRateAppCount); ++value)
        keys.append(TransKey(static_cast<AchievementTransKeys>(value)));
    for (int value = int(AchievementTransKeys::Animal); value <= int(AchievementTransKeys::Weather); ++value)
        keys.append(TransKey(static_cast<AchievementTransKeys>(value)));
    return keys;
}

QString TextOf(TransKey key, Languages language) { return TransTables::Filled().Get(key, language); }

std::string Describe(TransKey key, Languages language)
{
    return (key.ToString() + u" in "_s + Quibblix::Common::LanguageName(language)).toStdString();
}

// The parts of a text that code and the renderer depend on, which every translation must keep.
struct Structure {
    QStringList Placeholders;
    qsizetype LineBreaks;
    qsizetype TitleSeparators;
    // Only closing tags are counted; a changed opening tag goes unnoticed here.
    qsizetype ColourEnds;
};

Structure StructureOf(const QString& text)
{
    // Captures the whole placeholder including any format part, so {0} and {0:00} count as
    // different. Braces without a leading digit are not matched.
    static const QRegularExpression placeholder(u"\\{\\d+[^}]*\\}"_s);
    Structure structure{{}, text.count(u'\n'), text.count(u'|'), text.count(u"</color>"_s)};
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        structure.Placeholders.append(match.captured());
    // Word order differs between languages, so {1} before {0} must equal {0} before {1}. Repeats
    // stay in the list: using {0} twice is not the same as using it once.
    structure.Placeholders.sort();
    return structure;
}

} // namespace

TEST(Trans, EveryKeyHasATextInEveryLanguage)
{
    const QList<TransKey> keys = AllKeys();
    // Has to be raised or lowered with the enumerations; it also catches a key that silently drops
    // out of AllKeys.
    EXPECT_EQ(keys.size(), 117);
    for (TransKey key : keys) {
        for (Languages language : Trans::AllLanguages) {
            const QString text = TextOf(key, language);
            EXPECT_FALSE(text.isEmpty()) << Describe(key, language);
            EXPECT_NE(text, Trans::MISSING) << Describe(key, language);
        }
    }
}

TEST(Trans, TranslationsKeepPlaceholdersLineBreaksAndMarkup)
{
    // Four values serve the indexes 0 to 3; a text that uses {4} needs a longer list here.
    const QVariantList arguments = {u"a"_s, u"b"_s, u"c"_s, u"d"_s};
    for (TransKey key : AllKeys()) {
        // English is the reference, so a mistake made alike in all languages passes the four
        // comparisons and can only show in the formatting below.
        const Structure english = StructureOf(TextOf(key, Languages::English));
        for (Languages language : Trans::AllLanguages) {
            const QString text = TextOf(key, language);
            const Structure structure = StructureOf(text);
            EXPECT_EQ(structure.Placeholders, english.Placeholders) << Describe(key, language);
            EXPECT_EQ(structure.LineBreaks, english.LineBreaks) << Describe(key, language);
            EXPECT_EQ(structure.TitleSeparators, english.TitleSeparators) << Describe(key, language);
            EXPECT_EQ(structure.ColourEnds, english.ColourEnds) << Describe(key, language);
            EXPECT_TRUE(CompositeFormat(text, arguments).has_value()) << Describe(key, language);
        }
    }
}

TEST(Trans, AchievementTextsHaveATitleAndADescription)
{
    for (TransKey key : AllKeys()) {
        if (key.Kind != Trans::KeyKinds::Achievement)
            continue;
        for (Languages language : Trans::AllLanguages)
            EXPECT_EQ(TextOf(key, language).count(u'|'), 1) << Describe(key, language);
    }
}

TEST(Trans, HungarianUsesItsOwnDoubleAccents)
{
    // õ and û are the look-alikes that creep in from other code pages in place of ő and ű.
    for (TransKey key : AllKeys()) {
        const QString text = TextOf(key, Languages::Magyar);
        for (QChar wrong : {u'õ', u'û', u'Õ', u'Û'})
            EXPECT_FALSE(text.contains(wrong)) << Describe(key, Languages::Magyar);
    }
}

TEST(Trans, TextsThatDifferInKindBetweenLanguages)
{
    struct Case {
        TransKey Key;
        // Indexed by the number of the language: Magyar 0, English 1, Deutsch 2, Espanol 3. The
        // same order holds wherever a list of translations is given.
        QStringList Texts;
    };
    const Case cases[] = {
        {Trans::Misc::LanguageName, {u"MAGYAR"_s, u"ENGLISH"_s, u"DEUTSCH"_s, u"ESPAÑOL"_s}},
        {Trans::Game::ThousandRankPosition, {u"E"_s, u"K"_s, u"K"_s, u"K"_s}},
        {Trans::Game::RoundsWon, {u"Ǔ"_s, u"Ǔ"_s, u"Ǔ"_s, u"Ǔ"_s}},
        {Trans::Game::Star, {u"★"_s, u"★"_s, u"★"_s, u"★"_s}},
        {Trans::Game::Round, {u"Kör"_s, u"Round"_s, u"Runde"_s, u"Ronda"_s}},
        {Trans::Game::HeaderRound0, {u"Bemelegítés"_s, u"Warming-up"_s, u"Aufwärmen"_s, u"Calentando"_s}},
        {Trans::Game::DefaultUserNameForOfflineGame, {u"Te"_s, u"You"_s, u"Du"_s, u"Tú"_s}},
        {Trans::Misc::DaysAgoFormat, {u"{0} napja"_s, u"{0} days ago"_s, u"vor {0} Tagen"_s, u"Hace {0} días"_s}},
    };
    for (const Case& c : cases) {
        for (Languages language : Trans::AllLanguages)
            EXPECT_EQ(TextOf(c.Key, language), c.Texts[int(language)]) << Describe(c.Key, language);
    }
}

TEST(Trans, GetFollowsTheCurrentLanguage)
{
    // Holds only while no earlier test leaves another language set.
    EXPECT_EQ(Trans::Get(Trans::Game::Round), u"Kör"_s) << "Magyar at start";
    const LanguageGuard german(Languages::Deutsch);
    EXPECT_EQ(Trans::Get(Trans::Game::Round), u"Runde"_s);
    EXPECT_EQ(Trans::Get(Trans::Network::ServerError), u"Serverfehler"_s);
    EXPECT_EQ(Trans::Get(AchievementTransKeys::Unknown), u"Unbekannt|Bitte aktualisiere die App!"_s);
}

TEST(Trans, ChangingTheLanguageNotifiesOnceForEachChange)
{
    int notifications = 0;
    const auto connection = QObject::connect(&Trans::Notifier(), &CurrentLanguageNotifier::currentLanguageChanged,
                                             [&] { ++notifications; });
    {
        const LanguageGuard spanish(Languages::Espanol);
        EXPECT_EQ(Trans::Notifier().CurrentLanguage(), int(Languages::Espanol));
        // Setting the language that is already current must not notify, so the count stays at 1
        // from the guard's constructor.
        Trans::SetCurrentLanguage(Languages::Espanol);
        EXPECT_EQ(notifications, 1);
    }
    // The second notification comes from the guard's destructor, which puts the earlier language
    // back at the end of the block.
    EXPECT_EQ(notifications, 2);
    // The lambda refers to a local counter, so the connection must not outlive this test.
    QObject::disconnect(connection);
}

TEST(Trans, KeyWithoutATextRaises)
{
    // Three ways to have no text: a declared member left without one, and numbers outside the
    // filled keys of two different enumerations.
    for (TransKey key : {TransKey(AchievementTransKeys::FoundWordGroup), TransKey(static_cast<AchievementTransKeys>(99)),
                         TransKey(static_cast<Trans::Game>(3999))}) {
        try {
            Trans::Get(key);
            ADD_FAILURE() << key.ToString().toStdString() << " has a text";
        } catch (const Error& error) {
            // Only the start is compared, as the message may go on after the code.
            EXPECT_TRUE(error.Message().startsWith(u"ERROR-2069"_s)) << error.Message().toStdString();
        }
    }
}

TEST(Trans, EqualNumbersOfDifferentEnumerationsAreDifferentKeys)
{
    TransTables tables;
    tables.AddToEnumDic(Trans::Game::Round, {u"a"_s, u"b"_s, u"c"_s, u"d"_s});
    // The number is in the table, but under the kind Game. The lookup has to use kind and number
    // together, or this would return "b".
    EXPECT_THROW(tables.Get(TransKey(Trans::KeyKinds::Misc, int(Trans::Game::Round)), Languages::English), Error);
    EXPECT_EQ(tables.Get(Trans::Game::Round, Languages::English), u"b"_s);
}

TEST(Trans, FillingRejectsADuplicateKeyAndAWrongNumberOfSuffixes)
{
    TransTables tables;
    tables.AddToEnumDic(Trans::Game::Round, {u"a"_s, u"b"_s, u"c"_s, u"d"_s});
    EXPECT_THROW(tables.AddToEnumDic(Trans::Game::Round, {u"e"_s, u"f"_s, u"g"_s, u"h"_s}), Error);

    // One suffix is needed for each of the four languages, so three are refused as well as none.
    for (const QStringList& suffixes : {QStringList{u"."_s, u"st"_s, u"."_s}, QStringList{}}) {
        try {
            tables.AddOrdinalPostFix(1, suffixes);
            ADD_FAILURE() << suffixes.size() << " suffixes accepted";
        } catch (const Error& error) {
            EXPECT_EQ(error.Message(), u"ERROR-2068"_s);
        }
    }
    // An unknown ordinal yields MISSING, whereas a key without a text raises.
    EXPECT_EQ(tables.GetOrdinal(1, Languages::English), Trans::MISSING) << "a rejected suffix is not kept";
}

TEST(Trans, EnglishOrdinals)
{
    const LanguageGuard english(Languages::English);
    // The last digit picks st, nd or rd, except when the last two digits are 11 to 13: 111 ends in
    // 11 and takes th, while 123 ends in 23 and takes rd. Zero takes th.
    const std::pair<int, QString> cases[] = {
        {1, u"1st"_s},   {2, u"2nd"_s},   {3, u"3rd"_s},     {4, u"4th"_s},     {0, u"0th"_s},
        {11, u"11th"_s}, {12, u"12th"_s}, {13, u"13th"_s},   {21, u"21st"_s},   {22, u"22nd"_s},
        {111, u"111th"_s}, {112, u"112th"_s}, {123, u"123rd"_s}, {1001, u"1001st"_s},
    };
    for (const auto& [number, expected] : cases)
        EXPECT_EQ(Trans::GetOrdinal(number), expected) << number;
}

TEST(Trans, OrdinalsInOtherLanguagesAndOfNegativeNumbers)
{
    const std::pair<Languages, QString> cases[] = {
        {Languages::Magyar, u"3."_s}, {Languages::Deutsch, u"3."_s}, {Languages::Espanol, u"3.º"_s}};
    for (const auto& [language, expected] : cases) {
        const LanguageGuard guard(language);
        EXPECT_EQ(Trans::GetOrdinal(3), expected);
        // Dropping the leading 3 leaves the suffix: "3.º" gives ".º", so 13 is expected as "13.º".
        EXPECT_EQ(Trans::GetOrdinal(13), u"13"_s + expected.mid(1)) << "only English treats the teens apart";
        EXPECT_EQ(Trans::GetOrdinal(-1), Trans::MISSING);
    }
}

TEST(Trans, AchievementLevelNames)
{
    const auto levels = Trans::ArrayType::AchievementLevels;
    EXPECT_EQ(Trans::GetArrayItem(levels, 0), u""_s);
    EXPECT_EQ(Trans::GetArrayItem(levels, 1), u"Kezdő"_s);
    // Named levels run from 1 to 9; an index past either end gives MISSING and does not raise, and
    // so does an unknown array type.
    EXPECT_EQ(Trans::GetArrayItem(levels, 10), Trans::MISSING);
    EXPECT_EQ(Trans::GetArrayItem(levels, -1), Trans::MISSING);
    EXPECT_EQ(Trans::GetArrayItem(static_cast<Trans::ArrayType>(11), 1), Trans::MISSING);
    const LanguageGuard spanish(Languages::Espanol);
    EXPECT_EQ(Trans::GetArrayItem(levels, 9), u"maestría"_s);
    for (int level = 1; level <= 9; ++level) {
        for (Languages language : Trans::AllLanguages) {
            const QString name = TransTables::Filled().GetArrayItem(levels, level, language);
            EXPECT_FALSE(name.isEmpty() || name == Trans::MISSING) << level;
        }
    }
}

TEST(Trans, LanguageOutsideTheEnumerationGivesMissing)
{
    // The languages are numbered 0 to 3. Each lookup below uses an entry that exists, so MISSING
    // can only come from the language.
    const auto bogus = static_cast<Languages>(7);
    EXPECT_EQ(TransTables::Filled().Get(Trans::Game::Round, bogus), Trans::MISSING);
    EXPECT_EQ(TransTables::Filled().GetArrayItem(Trans::ArrayType::AchievementLevels, 1, bogus), Trans::MISSING);
    EXPECT_EQ(TransTables::Filled().GetOrdinal(1, bogus), Trans::MISSING);
}
