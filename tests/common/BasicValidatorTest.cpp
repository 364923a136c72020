/*
 * Checks the validator's rules for names, curses, letter folding, e-mail addresses, picture
 * answers and passwords against tables of inputs and expected answers. The last test instead
 * builds random disguised stems and compares the validator's search with a slow, literal one
 * written here. That slow search borrows the validator's own letter folding, so it checks the
 * matching only; the folding has its own tables.
 */
#include "common/BasicValidator.h"

#include <QSet>
#include <gtest/gtest.h>
#include <random>

using namespace Quibblix::Common;
using namespace Qt::StringLiterals;

namespace {

struct TextCase {
    QString text;
    bool expected;
};

// EXPECT lets the rest of the table run after a failure, and the quotes make an empty text or a
// trailing tab visible in the message.
void ExpectAll(const std::initializer_list<TextCase>& cases, bool (*check)(QStringView))
{
    for (const TextCase& c : cases)
        EXPECT_EQ(check(c.text), c.expected) << '"' << c.text.toStdString() << '"';
}

// The search exactly as the rule reads: from every letter, walk each stem over the text, skipping
// non-letters and repetitions of the letter just matched.
bool WalkEveryStart(QStringView text, std::span<const QStringView> curses)
{
    // The look-alike step alone would leave É as é; with the accent folded too, Á reads as a and $
    // as s.
    auto read = [](QChar c) { return BasicValidator::SpecCharToLowerLetter(BasicValidator::ToLowerNoAccent(c)); };
    const qsizetype n = text.size();
    for (qsizetype start = 0; start < n; ++start) {
        if (!read(text[start]).isLetter())
            continue;
        for (const QStringView curse : curses) {
            qsizetype cursor = start;
            // A QChar never equals an empty optional, so a stem's first letter can't be skipped as
            // a repetition.
            std::optional<QChar> previous;
            bool matched = true;
            for (const QChar c : curse) {
                const QChar letter = BasicValidator::ToLowerNoAccent(c);
                // In "f.u.u.c k" the second u is stepped over as a repetition. The same step makes
                // bass unreachable: after its first s, further s letters are skipped and the
                // second finds none.
                while (cursor < n && (!read(text[cursor]).isLetter() || read(text[cursor]) == previous))
                    ++cursor;
                if (cursor == n || read(text[cursor]) != letter) {
                    matched = false;
                    break;
                }
                previous = letter;
                ++cursor;
            }
            if (matched)
                return true;
        }
    }
    return false;
}

// Compares folded neighbours: genny answers true at i = 3, and a word of zero or one letters never
// enters the loop.
bool HasDoubledLetter(QStringView word)
{
    for (qsizetype i = 1; i < word.size(); ++i) {
        if (BasicValidator::ToLowerNoAccent(word[i]) == BasicValidator::ToLowerNoAccent(word[i - 1]))
            return true;
    }
    return false;
}

} // namespace

TEST(BasicValidator, CurseListHoldsSixtyStemsInLowerCase)
{
    const std::span<const QStringView> curses = BasicValidator::CurseArray();
    ASSERT_EQ(curses.size(), 60u);
    // So the sixty entries hold a duplicate, and both copies count towards the size.
    EXPECT_EQ(std::count(curses.begin(), curses.end(), u"kapd"), 2);
    for (const QStringView named : {u"vagy", u"youare", u"youre", u"sátán", u"lucifer", u"genny", u"bass",
                                    u"fuck", u"stupid"})
        EXPECT_NE(std::find(curses.begin(), curses.end(), named), curses.end()) << named.toString().toStdString();
    for (const QStringView curse : curses) {
        EXPECT_EQ(curse.toString(), curse.toString().toLower());
        EXPECT_TRUE(BasicValidator::FindAnyCurse(curse)) << curse.toString().toStdString();
        EXPECT_TRUE(BasicValidator::FindAnyCurse(u"x "_s + curse.toString().toUpper() + u"!"_s))
            << curse.toString().toStdString();
    }
}

// Three characters are too few and four are enough, while 36 still pass. A digit or _ is refused
// in first place but fine later on. Ö, ß and Ñ are accepted, ë is not. The last two rows fail for
// the stems stupid and vagy inside them.
TEST(BasicValidator, UserNames)
{
    ExpectAll({{u""_s, false},
               {u"Abc"_s, false},
               {u"Abcd"_s, true},
               {u"1abcd"_s, false},
               {u"_abcd"_s, false},
               {u"Ab cd"_s, false},
               {u"Ab#cd"_s, false},
               {u"Zoë1"_s, false},
               {u"Ödön_2"_s, true},
               {u"ßeta"_s, true},
               {u"Ñandú.-9"_s, true},
               {u"Averyveryveryverylongbutharmlessname"_s, true},
               {u"Bobstupid"_s, false},
               {u"Vagyok"_s, false}},
              &BasicValidator::CheckUserName);
}

// In 5h1t the 5 reads as s and the 1 as i. The emoji is two UTF-16 units, neither a letter, so
// both are skipped like dots.
TEST(BasicValidator, CursesAreFoundThroughDisguises)
{
    ExpectAll({{u""_s, false},
               {u"Hello world"_s, false},
               {u"... --- ..."_s, false},
               {u"Ödön"_s, false},
               {u"f.u.u.c k"_s, true},
               {u"FUUUUCK"_s, true},
               {u"fu ck.ing"_s, true},
               {u"fuc"_s, false},
               {u"fxuck"_s, false},
               {u"satan"_s, true},
               {u"SÁTÁN"_s, true},
               {u"sâtàn"_s, true},
               {u"you are"_s, true},
               {u"you're"_s, true},
               {u"5h1t"_s, true},
               {u"$h|t"_s, true},
               {u"hülye vagy"_s, true},
               {u"hulye"_s, true},
               {u"Lucifer"_s, true},
               {u"kapd be"_s, true},
               {u"xx stupid"_s, true},
               {u"stu🙂pid"_s, true},
               {u"bastard"_s, true}},
              &BasicValidator::FindAnyCurse);
}

// Two or more n letters fit the pair in genny, one does not. So Sebastian, with a single s after
// ba, does not match bass.
TEST(BasicValidator, StemsWithADoubledLetterNeedItDoubledInTheText)
{
    ExpectAll({{u"genny"_s, true}, {u"g.e.n.n.n.y"_s, true}, {u"geny"_s, false}, {u"bass"_s, true},
               {u"ba.s s"_s, true}, {u"bas"_s, false}, {u"Sebastian"_s, false}, {u"basic"_s, false},
               {u"a$$hole"_s, true}, {u"ashole"_s, false}},
              &BasicValidator::FindAnyCurse);
    EXPECT_TRUE(BasicValidator::CheckUserName(u"Sebastian"_s));
}

TEST(BasicValidator, AccentsFoldAndLookAlikesReadAsLetters)
{
    const std::pair<QChar, QChar> accents[] = {
        {u'É', u'e'}, {u'ě', u'e'}, {u'Á', u'a'}, {u'å', u'a'}, {u'Í', u'i'}, {u'ï', u'i'}, {u'Ő', u'o'},
        {u'õ', u'o'}, {u'Ű', u'u'}, {u'ŭ', u'u'}, {u'Q', u'q'}, {u'ñ', u'ñ'}, {u'ß', u'ß'}, {u'7', u'7'}};
    for (const auto& [in, out] : accents)
        EXPECT_EQ(BasicValidator::ToLowerNoAccent(in), out) << int(in.unicode());

    // É only becomes é here: this step leaves accents to ToLowerNoAccent.
    const std::pair<QChar, QChar> lookAlikes[] = {
        {u'0', u'o'}, {u'2', u'z'}, {u'3', u'b'}, {u'9', u'g'}, {u'@', u'a'}, {u'$', u's'}, {u'5', u's'},
        {u'1', u'i'}, {u'|', u'i'}, {u'4', u'4'}, {u'X', u'x'}, {u'É', u'é'}, {u'.', u'.'}};
    for (const auto& [in, out] : lookAlikes)
        EXPECT_EQ(BasicValidator::SpecCharToLowerLetter(in), out) << int(in.unicode());
}

TEST(BasicValidator, EmailAddresses)
{
    ExpectAll({{u""_s, false},
               {u"jo@a.hu"_s, true},
               {u"john.doe@example.com"_s, true},
               {u"a@b.hu"_s, true},
               {u"a@b.h"_s, false},
               {u"ab@c.info"_s, false},
               {u"john@.com"_s, false},
               {u"jo@hn@example.com"_s, false},
               {u"john.example.com"_s, false},
               {u".john@example.com"_s, false},
               {u"@johnexample.com"_s, false},
               {u"john@example.com."_s, false},
               {u"john@example.c."_s, false},
               {u"jo hn@example.com"_s, false},
               {u"john@example.com\t"_s, false}},
              &BasicValidator::CheckEmail);
}

// Exactly four digits, and only 0 to 9 count: the last row holds Arabic-Indic digits, which
// QChar::isDigit would accept.
TEST(BasicValidator, PictureAnswers)
{
    ExpectAll({{u"0123"_s, true}, {u"123"_s, false}, {u"12345"_s, false}, {u"12a4"_s, false}, {u""_s, false},
               {u"١٢٣٤"_s, false}},
              &BasicValidator::CheckIAmNotRobotSolution);
}

TEST(BasicValidator, PasswordStrength)
{
    struct Case {
        QString password;
        int score;
        PasswordStrength strength;
    };
    // The rows fit a score of the length plus one point each for mixed case, a digit and another
    // sign: Aa1. gives 4 + 3 = 7. Up to 3 is Weak, 4 and 5 are Medium, 7 and more Strong.
    const Case cases[] = {
        {u""_s, 0, PasswordStrength::Weak},         {u"abc"_s, 3, PasswordStrength::Weak},
        {u"abcd"_s, 4, PasswordStrength::Medium},   {u"abcde1"_s, 7, PasswordStrength::Strong},
        {u"Ab1"_s, 5, PasswordStrength::Medium},    {u"ABCDE"_s, 5, PasswordStrength::Medium},
        {u"12"_s, 3, PasswordStrength::Weak},       {u"a˝"_s, 3, PasswordStrength::Weak},
        {u"Aa1."_s, 7, PasswordStrength::Strong},   {u"ÁrvíztűrŐ"_s, 10, PasswordStrength::Strong},
    };
    for (const Case& c : cases) {
        const BasicValidator::PasswordScore result = BasicValidator::GetPasswordStrengthAndScore(c.password);
        EXPECT_EQ(result.Score, c.score) << c.password.toStdString();
        EXPECT_EQ(result.Strength, c.strength) << c.password.toStdString();
        EXPECT_EQ(BasicValidator::GetPasswordStrength(c.password), c.strength) << c.password.toStdString();
    }
}

TEST(BasicValidator, RunMatchingAgreesWithWalkingEveryStart)
{
    // Disguised and damaged stems in noise. Stems with a doubled letter are found by design where
    // walking never finds them, so they are left out, and so are texts that hold them undoubled.
    QList<QStringView> plainCurses;
    QStringList undoubledCurses;
    for (const QStringView curse : BasicValidator::CurseArray()) {
        if (!HasDoubledLetter(curse)) {
            plainCurses.append(curse);
            continue;
        }
        QString undoubled;
        for (const QChar c : curse) {
            if (undoubled.isEmpty() || undoubled.back() != c)
                undoubled += c;
        }
        undoubledCurses.append(undoubled);
    }
    // Views into the strings of undoubledCurses, so that list must be complete before this line
    // and stay unchanged after it.
    const QList<QStringView> undoubledViews(undoubledCurses.begin(), undoubledCurses.end());
    const QString noise = u"ab.xe é-o 0123@$|5 9ÁŐűq"_s;
    std::mt19937 rnd(2024);
    auto pick = [&](qsizetype count) { return std::uniform_int_distribution<qsizetype>(0, count - 1)(rnd); };
    int found = 0;
    int compared = 0;
    for (int round = 0; round < 5000; ++round) {
        QString text;
        for (qsizetype i = pick(4); i > 0; --i)
            text += noise[pick(noise.size())];
        for (const QChar c : plainCurses[pick(plainCurses.size())]) {
            // Cases 0 to 2 leave the stem findable, 3 swaps the letter for noise and 4 drops it. A
            // letter escapes damage with chance 6/8, a four-letter stem with about 32 percent, so
            // both answers occur.
            switch (pick(8)) {
            case 0: text += u'.'; text += c; break;
            case 1: text += c; text += c; break;
            case 2: text += c.toUpper(); break;
            case 3: text += noise[pick(noise.size())]; break;
            case 4: break;
            default: text += c; break;
            }
        }
        for (qsizetype i = pick(4); i > 0; --i)
            text += noise[pick(noise.size())];
        // Without this skip a text with bass could fail the comparison: the validator finds that
        // stem, but plainCurses does not hold it.
        if (WalkEveryStart(text, undoubledViews))
            continue;
        const bool expected = WalkEveryStart(text, plainCurses);
        found += expected;
        ++compared;
        ASSERT_EQ(BasicValidator::FindAnyCurse(text), expected) << text.toStdString();
    }
    // Both answers must be well represented for the comparison to mean anything.
    EXPECT_GT(compared, 4000);
    EXPECT_GT(found, compared / 5);
    EXPECT_LT(found, compared * 4 / 5);
}
