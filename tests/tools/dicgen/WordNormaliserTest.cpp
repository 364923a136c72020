/*
 * Pins down how a raw list entry becomes an upper-case game word or is dropped, mostly through a
 * table of cases in four languages. Each row goes to NormaliseWord with its language's own setting
 * for capitalised entries. Separate tests cover decomposed accents, that setting itself and the
 * filtering of a whole list.
 */
#include "tools/dicgen/WordNormaliser.h"

#include <QChar>
#include <gtest/gtest.h>

using namespace Quibblix::Common;
using namespace Quibblix::DicGen;
using namespace Qt::StringLiterals;

namespace {

struct Case {
    Languages language;
    QString entry;
    QString word; // empty: the entry is dropped
};

// GoogleTest finds this through the namespace of Case, so the two must stay together; without it a
// failing row would be shown as raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << LanguageIsoCode(c.language).toStdString() << " " << c.entry.toStdString(); }

class NormaliseWordTest : public ::testing::TestWithParam<Case> {};

TEST_P(NormaliseWordTest, GivesTheWordAsTheGameComposesIt)
{
    const Case& c = GetParam();
    // The setting decides what a capital means: Ärger is kept in German, while Budapest is dropped
    // in Hungarian.
    const std::optional<QString> word = NormaliseWord(c.language, c.entry, CapitalisedEntriesOf(c.language));
    // A dropped entry must give no value at all; an optional holding an empty string would fail
    // here.
    if (c.word.isEmpty()) {
        EXPECT_FALSE(word.has_value()) << word.value_or(QString()).toStdString();
        return;
    }
    ASSERT_TRUE(word.has_value());
    EXPECT_EQ(*word, c.word);
    // Checks the table too: an expected word with an ß or a combining accent in it could pass the
    // comparison above, but neither is an upper-case letter.
    for (QChar letter : *word)
        EXPECT_TRUE(letter.isUpper()) << word->toStdString();
}

// An accent may stay, go or rule the word out, depending on the language: ő stays in Hungarian,
// canción becomes CANCION, and é drops Café in German. The German ß passes as SS, so the limit on
// one-letter words applies to the converted word, not to the entry. The decomposed café is dropped
// like the composed one.
INSTANTIATE_TEST_SUITE_P(Languages, NormaliseWordTest, ::testing::Values(
    // German: umlauts stay, ß becomes SS, nouns are capitalised, abbreviations are not words.
    Case{Languages::Deutsch, u"straße"_s, u"STRASSE"_s},
    Case{Languages::Deutsch, u"Fußball"_s, u"FUSSBALL"_s},
    Case{Languages::Deutsch, u"Ärger"_s, u"ÄRGER"_s},
    Case{Languages::Deutsch, u"übermäßig"_s, u"ÜBERMÄSSIG"_s},
    Case{Languages::Deutsch, u"NRW"_s, u""_s},
    Case{Languages::Deutsch, u"Café"_s, u""_s},
    Case{Languages::Deutsch, u"ß"_s, u"SS"_s},
    // Spanish: Ñ stays, accents go.
    Case{Languages::Espanol, u"niño"_s, u"NIÑO"_s},
    Case{Languages::Espanol, u"canción"_s, u"CANCION"_s},
    Case{Languages::Espanol, u"pingüino"_s, u"PINGUINO"_s},
    Case{Languages::Espanol, u"árbol"_s, u"ARBOL"_s},
    Case{Languages::Espanol, u"garçon"_s, u""_s},
    // Hungarian: every accented letter stays as one precomposed character.
    Case{Languages::Magyar, u"árvíztűrő"_s, u"ÁRVÍZTŰRŐ"_s},
    Case{Languages::Magyar, u"tükörfúrógép"_s, u"TÜKÖRFÚRÓGÉP"_s},
    Case{Languages::Magyar, u"ősz"_s, u"ŐSZ"_s},
    Case{Languages::Magyar, u"góóól"_s, u""_s},
    Case{Languages::Magyar, u"voilà"_s, u""_s},
    Case{Languages::Magyar, u"Budapest"_s, u""_s},
    // English: plain A to Z.
    Case{Languages::English, u"rate"_s, u"RATE"_s},
    Case{Languages::English, u"café"_s, u""_s},
    Case{Languages::English, u"cafe\u0301"_s, u""_s},
    // Names, digits, apostrophes, hyphens, blanks and one-letter words are dropped everywhere.
    Case{Languages::English, u"Paris"_s, u""_s},
    Case{Languages::English, u"McDonald"_s, u""_s},
    Case{Languages::English, u"rate's"_s, u""_s},
    Case{Languages::English, u"2nd"_s, u""_s},
    Case{Languages::English, u"a"_s, u""_s},
    Case{Languages::English, u""_s, u""_s},
    Case{Languages::Deutsch, u"Ober-Arzt"_s, u""_s},
    Case{Languages::Espanol, u"de la"_s, u""_s},
    Case{Languages::Magyar, u"u.a."_s, u""_s}));

TEST(NormaliseWord, DecomposedAccentsAreComposedFirst)
{
    // "o" + combining double acute, "a" + combining acute.
    EXPECT_EQ(NormaliseWord(Languages::Magyar, u"o\u030Bra\u0301k"_s, CapitalisedEntries::AreNames), u"ŐRÁK"_s);
    // Composing has to come before accents are stripped, or the loose tilde would be lost with
    // them and the word would come out as NINO.
    EXPECT_EQ(NormaliseWord(Languages::Espanol, u"nin\u0303o"_s, CapitalisedEntries::AreNames), u"NIÑO"_s);
}

TEST(NormaliseWord, CapitalisedEntriesAreWordsOnlyWhereTheListSaysSo)
{
    EXPECT_EQ(CapitalisedEntriesOf(Languages::Deutsch), CapitalisedEntries::AreWords);
    // The caller's setting decides, not the language: the same Spanish entry is dropped as a name
    // and kept as a word.
    EXPECT_FALSE(NormaliseWord(Languages::Espanol, u"Coño"_s, CapitalisedEntries::AreNames).has_value());
    EXPECT_EQ(NormaliseWord(Languages::Espanol, u"Coño"_s, CapitalisedEntries::AreWords), u"COÑO"_s);
}

TEST(DictionaryWordsOf, KeepsOnlyTheWords)
{
    const QStringList entries = {u"Paris"_s, u"rate"_s, u"rate's"_s, u"tear"_s, u"x"_s};
    EXPECT_EQ(DictionaryWordsOf(Languages::English, entries), QStringList({u"RATE"_s, u"TEAR"_s}));
}

} // namespace
