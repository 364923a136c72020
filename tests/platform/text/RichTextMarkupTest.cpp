/*
 * Checks the markup parser by turning its result into one line of text and comparing that with the
 * expected line. Two tables drive the same test: one holds markup that is recognised as tags, the
 * other near misses that have to stay plain text. A separate test parses random markup and checks
 * rules that hold whatever the input is, such as the number of lines.
 */
#include "platform/text/markup/RichTextMarkup.h"

#include "support/QStringPrinting.h"

#include <gtest/gtest.h>
#include <random>

using namespace Qt::StringLiterals;
using namespace Quibblix::Platform::Text;

namespace {

// The parse in one line: lines joined by "⏎", segments by "~" (positioned ones as "@x:"),
// spans by "|", each span's look in braces: colour as #AARRGGBB, size, "s" for strike-through.
QString Describe(const QList<RichTextLine>& lines)
{
    QStringList lineTexts;
    for (const RichTextLine& line : lines) {
        QStringList segmentTexts;
        for (const RichTextSegment& segment : line.Segments) {
            QStringList spanTexts;
            for (const RichTextSpan& span : segment.Spans) {
                QStringList look;
                // Without a colour of its own a span gets no entry. Padding to eight digits keeps
                // leading zeros, so a fully transparent colour still shows its 00.
                if (span.Argb)
                    look.append(u"#%1"_s.arg(*span.Argb, 8, 16, QChar(u'0')).toUpper());
                // A size equal to the default counts as unset and is left out.
                if (span.Size != RichTextSize{})
                    look.append(QString::number(span.Size.Value)
                                + (span.Size.Unit == RichTextSize::Units::Percent ? u"%"_s : u"px"_s));
                if (span.Strike)
                    look.append(u"s"_s);
                // The look is listed as colour, size, strike whatever the order of the tags, and a
                // span without one gets no braces.
                spanTexts.append(look.isEmpty() ? span.Text : span.Text + u'{' + look.join(u',') + u'}');
            }
            // The number is shown with six significant digits: 89.12404 appears as 89.124 and
            // 9.999999 as 10.
            const QString position = segment.PosPercent ? u"@%1:"_s.arg(*segment.PosPercent) : QString();
            // An empty segment is still joined in. Markup that opens with a position therefore
            // starts with "~", because an empty segment without position comes before it.
            segmentTexts.append(position + spanTexts.join(u'|'));
        }
        lineTexts.append(segmentTexts.join(u'~'));
    }
    return lineTexts.join(u'⏎');
}

// GoogleTest makes the name part of the test's name, so it must be unique within its table and
// hold only letters, digits or underscores.
struct ParseCase {
    const char* name;
    QString markup;
    QString expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ParseCase. Failures then show the case's name.
void PrintTo(const ParseCase& parseCase, std::ostream* out) { *out << parseCase.name; }

class RichTextMarkupTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextMarkupTest, Parses)
{
    EXPECT_EQ(Describe(ParseRichText(GetParam().markup)), GetParam().expected);
}

// Colours and sizes nest, and a closing tag returns to the outer value. A closing tag with nothing
// open vanishes without splitting the text, so a, b and c come out as one span. Tags write alpha
// last while the parse holds it first: 00FF0080 becomes 8000FF00. Looks left open carry on into
// the next line.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextMarkupTest,
    ::testing::Values(
        ParseCase{"Plain", u"hello"_s, u"hello"_s},
        ParseCase{"Empty", u""_s, u""_s},
        ParseCase{"SixDigitColour", u"<#FF0000>red</color> plain"_s, u"red{#FFFF0000}| plain"_s},
        ParseCase{"EightDigitColourCarriesAlpha", u"<#00FF0080>half"_s, u"half{#8000FF00}"_s},
        ParseCase{"LowerCaseHex", u"<#ff00aa>a"_s, u"a{#FFFF00AA}"_s},
        ParseCase{"NestedColoursReturnToTheOuter", u"<#FF0000>a<#00FF00>b</color>c</color>d"_s,
                  u"a{#FFFF0000}|b{#FF00FF00}|c{#FFFF0000}|d"_s},
        ParseCase{"ColourChangesWithoutClosing", u"<#FFFFFF>HO<#BBD5E3>U<#FFFFFF>SE"_s,
                  u"HO{#FFFFFFFF}|U{#FFBBD5E3}|SE{#FFFFFFFF}"_s},
        ParseCase{"ClosingTagsWithNothingOpenAreDropped", u"a</color>b</size></s></pos>c"_s, u"abc"_s},
        ParseCase{"RelativeSize", u"Ann<size=80%> (12)</size>"_s, u"Ann| (12){80%}"_s},
        ParseCase{"PixelSize", u"<size=70>★"_s, u"★{70px}"_s},
        ParseCase{"DecimalSize", u"<size=12.5%>x"_s, u"x{12.5%}"_s},
        ParseCase{"NestedSizes", u"<size=80%>a<size=130%>b</size>c"_s, u"a{80%}|b{130%}|c{80%}"_s},
        ParseCase{"StrikeThrough", u"<s>apple</s>, pear, <s>plum"_s, u"apple{s}|, pear, |plum{s}"_s},
        ParseCase{"AllLooksAtOnce", u"<#112233><size=50%><s>x"_s, u"x{#FF112233,50%,s}"_s},
        ParseCase{"Positions", u"<pos=2%>1</pos><pos=10%>Ann</pos>"_s, u"~@2:1~@10:Ann"_s},
        ParseCase{"NegativeDecimalPosition", u"a<pos=-3.5%>b"_s, u"a~@-3.5:b"_s},
        // Positions are written in a float's full text form, seven significant digits.
        ParseCase{"PositionInFloatTextForm", u"<pos=9.999999%>a<pos=89.12404%>b"_s, u"~@10:a~@89.124:b"_s},
        ParseCase{"ColourSpansPositions", u"<#FF0000><pos=50%>x"_s, u"~@50:x{#FFFF0000}"_s},
        ParseCase{"LineBreaks", u"a\nb\r\nc"_s, u"a⏎b⏎c"_s},
        ParseCase{"OnlyALineBreak", u"\n"_s, u"⏎"_s},
        ParseCase{"LooksCarryOverLineBreaks", u"<#FF0000>a\nb"_s, u"a{#FFFF0000}⏎b{#FFFF0000}"_s},
        ParseCase{"TagNamesIgnoreCase", u"<SIZE=80%>x</SIZE><S>y</S>"_s, u"x{80%}|y{s}"_s}),
    [](const auto& info) { return std::string(info.param.name); });

// A rejected tag stays in the text character for character. In "<<#FF0000>x" only the first
// bracket is text, as the second starts a valid tag, and a line break inside the brackets prevents
// a tag but still splits the line.
INSTANTIATE_TEST_SUITE_P(
    NotTags, RichTextMarkupTest,
    ::testing::Values(
        ParseCase{"FiveHexDigits", u"<#FF000>x"_s, u"<#FF000>x"_s},
        ParseCase{"NotHex", u"<#GG0000>x"_s, u"<#GG0000>x"_s},
        ParseCase{"EmptySize", u"<size=>a"_s, u"<size=>a"_s},
        ParseCase{"NegativeSize", u"<size=-5>a"_s, u"<size=-5>a"_s},
        ParseCase{"DoublePercent", u"<size=80%%>a"_s, u"<size=80%%>a"_s},
        ParseCase{"SizeTooLong", u"<size=1234567>a"_s, u"<size=1234567>a"_s},
        ParseCase{"PositionWithoutPercent", u"<pos=10>a"_s, u"<pos=10>a"_s},
        ParseCase{"UnknownTag", u"<b>bold</b>"_s, u"<b>bold</b>"_s},
        ParseCase{"Comparison", u"1 < 2 > 0"_s, u"1 < 2 > 0"_s},
        ParseCase{"EmptyAngles", u"<>"_s, u"<>"_s},
        ParseCase{"Unclosed", u"a<#FF0000"_s, u"a<#FF0000"_s},
        ParseCase{"TagAcrossALineBreak", u"<s\n>x"_s, u"<s⏎>x"_s},
        ParseCase{"StrayBracketBeforeATag", u"<<#FF0000>x"_s, u"<|x{#FFFF0000}"_s},
        ParseCase{"TagLongerThanAnyOfTheDialect", u"<#FF0000                            >x"_s,
                  u"<#FF0000                            >x"_s}),
    [](const auto& info) { return std::string(info.param.name); });

// Bits of the dialect thrown together at random: no input may crash the parser, and every
// line break of the input makes a line.
TEST(RichTextMarkupRobustness, RandomMarkupGivesOneLinePerBreakAndNoEmptySpans)
{
    // The pieces are mostly smaller than a tag, so tags arise by chance, as from "<", "size=",
    // "80%" and ">". The null character checks that text is not cut off at it.
    const QStringList pieces{u"<"_s, u">"_s, u"#"_s, u"FF00aa"_s, u"/"_s, u"color"_s, u"size="_s, u"80%"_s,
                             u"pos="_s, u"-1.5"_s, u"s"_s, u"\n"_s, u"\r"_s, u"x"_s, u"★"_s, u"\U0001F40C"_s,
                             u"%"_s, u"="_s, u" "_s, QString(QChar(0))};
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        QString markup;
        const int length = int(random() % 40);
        for (int i = 0; i < length; ++i)
            markup += pieces[int(random() % pieces.size())];
        const auto lines = ParseRichText(markup);
        ASSERT_FALSE(lines.isEmpty());
        // Empty input gives one line and "a\nb" two. A carriage return on its own adds none.
        EXPECT_EQ(lines.size(), markup.count(u'\n') + 1) << markup.toStdString();
        qsizetype shown = 0;
        for (const auto& line : lines)
            for (const auto& segment : line.Segments)
                for (const auto& span : segment.Spans) {
                    EXPECT_FALSE(span.Text.isEmpty());
                    shown += span.Text.size();
                }
        // Both sides count UTF-16 units, so a character outside the 16-bit range is 2 on each.
        // Tags may shorten the text, but the parser must not add to it or repeat any of it.
        EXPECT_LE(shown, markup.size());
    }
}

} // namespace
