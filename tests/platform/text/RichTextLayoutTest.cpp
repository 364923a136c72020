/*
 * Lays out markup without any view and checks widths, sizes and drawn pixels. Text is measured
 * through FirstLineWidth, drawn into an image to see where its ink lands, or laid out directly
 * where wrapping and eliding matter. Expected widths are mostly taken from other measurements in
 * the same font, so the checks do not hang on the font's exact glyph widths.
 */
#include "platform/text/RichTextLayout.h"
#include "platform/text/TextFonts.h"

#include "TextTestSupport.h"

#include <gtest/gtest.h>
#include <random>

using namespace Qt::StringLiterals;
using namespace Quibblix::Platform::Text;
using Quibblix::Test::Draw;
using Quibblix::Test::InkBounds;

namespace {

// The 20 pixels are the base for relative sizes: 200% equals 40 and 50% equals 10 in the size
// tests.
QFont Font() { return TextFonts::Interface(20); }

// A box width of 0 stands for no box, so markup with positions has to pass a real one.
qreal Width(const QString& markup, qreal boxWidth = 0) { return FirstLineWidth(markup, Font(), boxWidth); }

TEST(RichTextLayoutTest, TagsTakeNoWidth)
{
    const qreal plain = Width(u"Ann (12)"_s);
    ASSERT_GT(plain, 0);
    EXPECT_DOUBLE_EQ(Width(u"<#FF0000>Ann (12)</color>"_s), plain);
    // The widths also hold for a colour with alpha, a struck-through part, closing tags with
    // nothing open, and a longer second line, since the first line alone is measured.
    EXPECT_DOUBLE_EQ(Width(u"<#FF000080>Ann</color><s> (12)</s>"_s), plain);
    EXPECT_DOUBLE_EQ(Width(u"Ann (12)</size></color>"_s), plain);
    EXPECT_DOUBLE_EQ(Width(u"Ann (12)\na much longer second line"_s), plain);
    EXPECT_GT(Width(u"<b>Ann (12)"_s), plain) << "a tag outside the dialect is text and takes width";
}

TEST(RichTextLayoutTest, SizeTagsScaleTheText)
{
    const qreal plain = Width(u"WORD"_s);
    // The tenth of slack is there because glyph widths need not grow in exact proportion to the
    // font size.
    EXPECT_NEAR(Width(u"<size=200%>WORD"_s), 2 * plain, plain * 0.1);
    EXPECT_NEAR(Width(u"<size=40>WORD"_s), 2 * plain, plain * 0.1) << "pixels, the font is 20 pixels high";
    EXPECT_NEAR(Width(u"WO<size=50%>RD</size>"_s), Width(u"WO"_s) + Width(u"<size=10>RD"_s), 1);
    EXPECT_GT(Width(u"<size=99999>W"_s), 0) << "absurd sizes are held to a drawable one";
}

TEST(RichTextLayoutTest, PositionsPlaceTextAtAShareOfTheBox)
{
    const qreal cell = Width(u"Ann"_s);
    EXPECT_NEAR(Width(u"<pos=50%>Ann"_s, 200), 100 + cell, 0.5);
    // Text is placed, not added up: "7" starts at 75% of 400, which is 300, and the line ends
    // after it wherever "Ann" ended.
    EXPECT_NEAR(Width(u"<pos=10%>Ann</pos><pos=75%>7</pos>"_s, 400), 300 + Width(u"7"_s), 0.5);
    const QImage image = Draw(u"<pos=50%>Ann"_s, {Font(), 200}, {200, 40});
    EXPECT_GE(InkBounds(image).left(), 100);
    // Four pixels are allowed for the blank space a glyph may have on its left side.
    EXPECT_LE(InkBounds(image).left(), 104);
}

TEST(RichTextLayoutTest, LinesAreAlignedInTheBox)
{
    const qreal w = Width(u"Ann"_s);
    const auto inkFor = [](Qt::Alignment alignment) {
        return InkBounds(Draw(u"Ann"_s, {Font(), 300, alignment}, {300, 40}));
    };
    EXPECT_LE(inkFor(Qt::AlignLeft).left(), 3);
    EXPECT_NEAR(inkFor(Qt::AlignHCenter).center().x(), 150, 3);
    // In a box 300 wide the last pixel column is 299.
    EXPECT_NEAR(inkFor(Qt::AlignRight).right(), 299, 3);
    EXPECT_GE(inkFor(Qt::AlignRight).left(), 300 - w - 1);
}

TEST(RichTextLayoutTest, LongLinesAreElidedOrWrapped)
{
    const QString text = u"<#FF0000>APPLE</color>, PEAR, PLUM, CHERRY, <s>BANANA</s>, GRAPE, LEMON, MELON"_s;
    const qreal full = Width(text);
    // Were the text to fit into 150, neither eliding nor wrapping would have anything to do and
    // the checks below would mean nothing.
    ASSERT_GT(full, 150);

    // The last two options are wrap and elide. A width between 100 and 150 shows that the cut uses
    // most of the box, and the height stays that of a single line.
    const RichTextLayout elided(text, {Font(), 150, Qt::AlignLeft, false, true});
    EXPECT_LE(elided.FirstLineWidth(), 150);
    EXPECT_GT(elided.FirstLineWidth(), 100);
    EXPECT_EQ(elided.Size().height(), RichTextLayout(u"x"_s, {Font()}).Size().height());

    const RichTextLayout wrapped(text, {Font(), 150, Qt::AlignLeft, true});
    EXPECT_LE(wrapped.Size().width(), 150);
    EXPECT_GE(wrapped.Size().height(), 3 * elided.Size().height());

    // Both options are on, yet a width of 0 leaves the line whole.
    const RichTextLayout unbounded(text, {Font(), 0, Qt::AlignLeft, true, true});
    EXPECT_DOUBLE_EQ(unbounded.FirstLineWidth(), full) << "without a box nothing is cut";
}

TEST(RichTextLayoutTest, ColourTagsColourTheirTextOnly)
{
    const QImage image = Draw(u"<#FF0000>AAA</color>BBB"_s, {Font()}, {200, 40});
    int red = 0;
    int black = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = QColor::fromRgba(image.pixel(x, y));
            // Skips the background and the smoothed edges. A fully transparent pixel can read as
            // red 0 and green 0 and would otherwise count as black.
            if (c.alpha() < 200)
                continue;
            red += c.red() > 200 && c.green() < 60;
            black += c.red() < 60 && c.green() < 60;
        }
    EXPECT_GT(red, 20);
    EXPECT_GT(black, 20);
}

// Bits of the dialect thrown together at random and laid out every way: none may crash.
TEST(RichTextLayoutTest, RandomMarkupLaysOutInEveryMode)
{
    // Besides valid tags the pieces hold lone brackets, extreme sizes, positions near or beyond
    // the box's edges, a right-to-left letter, a combining accent that may lack a base, and half a
    // surrogate pair.
    const QStringList pieces{u"<"_s, u">"_s, u"<#FF0000>"_s, u"</color>"_s, u"<size=300%>"_s, u"<size=1>"_s,
                             u"</size>"_s, u"<pos=95%>"_s, u"<pos=-50%>"_s, u"<s>"_s, u"</s>"_s, u"\n"_s,
                             u"WORD "_s, u"★"_s, u"\U0001F40C"_s, QString(QChar::LineSeparator), u"\u05D0"_s,
                             u"\u0301"_s, u"\t"_s, QString(QChar(0xD800))};
    // A fixed seed gives the same sequence on each run, so a failing markup comes up again.
    std::mt19937 random(11);
    QImage canvas(120, 80, QImage::Format_ARGB32_Premultiplied);
    for (int round = 0; round < 300; ++round) {
        QString markup;
        // Lengths run from 0 to 29, so empty markup occurs too and still has to have a height of
        // at least 1.
        const int length = int(random() % 30);
        for (int i = 0; i < length; ++i)
            markup += pieces[int(random() % pieces.size())];
        const bool wrap = random() % 2;
        const bool elide = random() % 2;
        // Gives 0, 60 or 120, where 0 means no box.
        const qreal width = qreal(random() % 3) * 60;
        const RichTextLayout layout(markup, {Font(), width, Qt::AlignRight, wrap, elide});
        EXPECT_GE(layout.Size().height(), 1) << markup.toStdString();
        // The width is promised only for elided, unwrapped lines in a box. Markup with a position
        // is left out, as a start such as 95% can carry text past the edge; the extra pixel allows
        // for rounding.
        if (width > 0 && !wrap && elide && !markup.contains(u"<pos=")) {
            EXPECT_LE(layout.FirstLineWidth(), width + 1) << markup.toStdString();
        }
        // The painter ends with the round, which it must, because an image takes one active
        // painter at a time. The canvas is not cleared between rounds, as its pixels are not
        // looked at.
        QPainter painter(&canvas);
        layout.Draw(painter, Qt::black);
    }
}

} // namespace
