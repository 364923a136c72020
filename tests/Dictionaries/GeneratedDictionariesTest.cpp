/*
 * Tests the dictionary files made by the build, one run per language, for their layout and for
 * their choice of words. ReadResource loads a file as text; the tests split that text by hand and
 * also load it into an AnagramDictionary, so the raw lines and the dictionary's answers can be
 * compared. PlayersWordsOf supplies sample words for the last test. The files must be built first,
 * and one that cannot be opened reaches the tests as an empty string.
 */
#include "common/AnagramDictionary.h"
#include "common/Languages.h"

#include "support/TestPaths.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

using namespace Quibblix::Common;
using namespace Quibblix::Test;
using namespace Qt::StringLiterals;

namespace {

QString ReadResource(const QString& name)
{
    QFile file(DictionaryPath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The empty word is refused explicitly, since all_of is true for an empty range. Anything that is
// not an upper-case letter fails, so a digit, a hyphen or a '\r' left at a line end is caught too.
bool AllUpper(QStringView word)
{
    return !word.isEmpty() && std::all_of(word.begin(), word.end(), [](QChar c) { return c.isUpper(); });
}

class GeneratedDictionary : public ::testing::TestWithParam<Languages> {};

TEST_P(GeneratedDictionary, LoadsWithUpperCaseWordsAndTrueSubWordCounts)
{
    const Languages language = GetParam();
    const QString iso = LanguageIsoCode(language);
    const QString content = ReadResource(u"dic."_s + iso);
    ASSERT_FALSE(content.isEmpty()) << "dic." << iso.toStdString() << " is missing: build the project first";

    const AnagramDictionary dictionary(content, false);
    EXPECT_EQ(dictionary.LanguageIsoCode(), iso);
    EXPECT_EQ(dictionary.Language(), language);

    // Skipping empty parts drops the piece after a final line break, so the size less one is the
    // number of key lines the header must state.
    const QStringList lines = content.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.front(), u"%1,%2,%3"_s.arg(iso, LanguageName(language)).arg(lines.size() - 1));
    qsizetype words = 0;
    QString previousKey;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(u',');
        // Guards the indexing here and in the sampling loop below: a failed ASSERT leaves the
        // test, so that loop runs only when every line has a key, a count and a word.
        ASSERT_GE(fields.size(), 3) << lines[i].toStdString();
        // Strictly less, so a repeated key fails as well as a misplaced one, and so does an empty
        // first key. QString compares by UTF-16 code unit and not by locale: Á sorts after Z.
        ASSERT_LT(previousKey, fields[0]) << "keys out of order at line " << i;
        previousKey = fields[0];
        for (qsizetype w = 2; w < fields.size(); ++w) {
            ASSERT_TRUE(AllUpper(fields[w])) << fields[w].toStdString();
            ASSERT_GE(fields[w].size(), 2) << fields[w].toStdString();
            ++words;
        }
    }
    EXPECT_GT(words, 30000);

    // An even spread over the file, so short and long keys are both checked.
    const qsizetype step = std::max<qsizetype>(1, (lines.size() - 1) / 300);
    // With 45,000 keys the step is 150 and 300 lines are checked. Below 300 keys the division
    // gives 0, and the minimum of 1 keeps the loop from standing still.
    for (qsizetype i = 1; i < lines.size(); i += step) {
        const QStringList fields = lines[i].split(u',');
        EXPECT_EQ(fields[1].toInt(), dictionary.GetSubWordsOf(fields[0]).size()) << fields[0].toStdString();
        EXPECT_TRUE(dictionary.Contains(fields[2])) << fields[2].toStdString();
    }
}

// One word per line. A missing file needs no check of its own: it splits into no words and fails
// the minimum of 30.
TEST_P(GeneratedDictionary, HasAnOffensiveWordListInTheSameLetters)
{
    const QString content = ReadResource(u"nasty."_s + LanguageIsoCode(GetParam()));
    const QStringList words = content.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_GE(words.size(), 30);
    for (const QString& word : words)
        EXPECT_TRUE(AllUpper(word)) << word.toStdString();
}

// Common words a player types (nouns, verbs in their dictionary form, adjectives, and nouns that are
// also surnames or look like names), and names, abbreviations and symbols that are no words.
struct PlayersWords {
    QString In;
    QString Out;
};

PlayersWords PlayersWordsOf(Languages language)
{
    // Adjacent literals join without a gap, so each piece but the last of a list must end in a
    // space; without it KERT and KENYÉR would become KERTKENYÉR. Words are parted by exactly one
    // space because the test's split keeps empty parts.
    switch (language) {
    case Languages::Magyar:
        return {u"HÁZ VÍZ ASZTAL SZÉK ABLAK AJTÓ FA FOLYÓ HEGY VÁROS BARÁT ANYA APA GYEREK ISKOLA KÖNYV LEVÉL KERT "
                u"KENYÉR ALMA LÓ KUTYA MACSKA MADÁR HAL UTCA AUTÓ VONAT PÉNZ ÉJSZAKA REGGEL TÉL NYÁR KIRÁLY IDŐ NAP "
                u"SZERELEM LÁT MEGY JÖN ESZIK ISZIK ALSZIK ÍR OLVAS FUT BESZÉL GONDOL TUD AD VESZ TESZ VISZ ÉNEKEL "
                u"VISZONTLÁT NAGY KICSI JÓ ROSSZ ÚJ RÉGI FIATAL BOLDOG PIROS ZÖLD KÉK FEHÉR FEKETE MELEG HIDEG GYORS "
                u"KOVÁCS SZABÓ MOLNÁR"_s,
                u"BUDAPEST DEBRECEN JÁNOS ISTVÁN ZOLTÁN ERZSÉBET KATALIN MAGYARORSZÁG SZEGED PÉCS ÚN STB KFT KG TV SZ GY"_s};
    case Languages::English:
        return {u"HOUSE WATER TABLE CHAIR WINDOW DOOR TREE RIVER MOUNTAIN CITY FRIEND MOTHER FATHER CHILD SCHOOL BOOK "
                u"LETTER GARDEN BREAD APPLE HORSE DOG CAT BIRD FISH STREET CAR TRAIN MONEY NIGHT MORNING WINTER SUMMER "
                u"KING QUEEN GO SEE COME EAT DRINK SLEEP WRITE READ RUN WALK SPEAK THINK KNOW GIVE TAKE MAKE SING SWIM "
                u"BUY SELL LOVE BIG SMALL GOOD BAD NEW OLD YOUNG HAPPY SAD RED GREEN BLUE WHITE BLACK WARM COLD FAST "
                u"SLOW MIX WARMTH AGAINST ROSE BAKER SMITH MILLER"_s,
                u"HF GS SF RCD RECD EDUC HG CD DC KG CM MPH SSH PCT XIV XX III VII GOVT ABBR TRANSF COLLOQ"_s};
    case Languages::Deutsch:
        // Words are spelt with SS, as in STRASSE and WEISS, because ß is a lower-case letter that
        // AllUpper refuses; umlauts stay.
        return {u"HAUS WASSER TISCH STUHL FENSTER TÜR BAUM FLUSS BERG STADT FREUND MUTTER VATER KIND SCHULE BUCH BRIEF "
                u"GARTEN BROT APFEL PFERD HUND KATZE VOGEL FISCH STRASSE AUTO ZUG GELD NACHT MORGEN WINTER SOMMER KÖNIG "
                u"ZEIT SONNE LIEBE GEHEN SEHEN KOMMEN ESSEN TRINKEN SCHLAFEN SCHREIBEN LESEN LAUFEN SPRECHEN DENKEN "
                u"WISSEN GEBEN NEHMEN MACHEN SINGEN KAUFEN GROSS KLEIN GUT SCHLECHT NEU ALT JUNG GLÜCKLICH ROT GRÜN "
                u"BLAU WEISS SCHWARZ WARM KALT SCHNELL MÜLLER BAUER FISCHER KOCH SCHNEIDER WEBER WOLF FRAUEN"_s,
                u"BERLIN ANNA PETER HAMBURG MÜNCHEN THOMAS MARIA KLAUS STEFAN SCHMIDT MEYER DEUTSCHLAND ÖSTERREICH "
                u"DRESDEN KÖLN ANNAS BERLINS NRW GMBH BZW PKW KM CA EVTL INKL OKT PROF"_s};
    case Languages::Espanol:
        // Vowels carry no accents here (ARBOL, JARDIN), while Ñ stays a letter of its own (NIÑO).
        return {u"CASA AGUA MESA SILLA VENTANA PUERTA ARBOL RIO MONTAÑA CIUDAD AMIGO MADRE PADRE NIÑO ESCUELA LIBRO "
                u"CARTA JARDIN PAN MANZANA CABALLO PERRO GATO PAJARO PEZ CALLE COCHE TREN DINERO NOCHE MAÑANA INVIERNO "
                u"VERANO REY REINA IR VER VENIR COMER BEBER DORMIR ESCRIBIR LEER CORRER ANDAR HABLAR PENSAR SABER DAR "
                u"TOMAR HACER CANTAR COMPRAR GRANDE PEQUEÑO BUENO MALO NUEVO VIEJO JOVEN FELIZ ROJO VERDE AZUL BLANCO "
                u"NEGRO ROSA JULIO GRANADA CHILE LUNA SOL PAZ MORA PATERNA HURTADO"_s,
                u"PABLO CARLOS ANA DAVID ANDRES ARTURO CARLOTA GODOY PATRICIA VICENTE ESPAÑA FRANCIA SEVILLA "
                u"BARCELONA TOLEDO LOPEZ PCHS"_s};
    }
    return {};
}

TEST_P(GeneratedDictionary, HoldsTheWordsPlayersTypeAndNoNamesOrAbbreviations)
{
    const Languages language = GetParam();
    const QString content = ReadResource(u"dic."_s + LanguageIsoCode(language));
    ASSERT_FALSE(content.isEmpty()) << "build the project first";
    const AnagramDictionary dictionary(content, false);
    const PlayersWords words = PlayersWordsOf(language);
    // EXPECT and not ASSERT, so one run lists all the wrong words of a language.
    for (const QString& word : words.In.split(u' '))
        EXPECT_TRUE(dictionary.Contains(word)) << word.toStdString() << " is missing";
    for (const QString& word : words.Out.split(u' '))
        EXPECT_FALSE(dictionary.Contains(word)) << word.toStdString() << " is no word";
}

// A new language must be added here to be tested, and needs its lists in PlayersWordsOf. The ISO
// code becomes part of the test name, so it must be unique and made of characters GoogleTest
// accepts in names.
INSTANTIATE_TEST_SUITE_P(Languages, GeneratedDictionary,
                         ::testing::Values(Languages::Magyar, Languages::English, Languages::Deutsch, Languages::Espanol),
                         [](const auto& info) { return LanguageIsoCode(info.param).toStdString(); });

} // namespace
