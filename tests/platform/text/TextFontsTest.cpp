/*
 * Checks the two bundled font families by asking which characters they hold, then by drawing them.
 * The coverage tests compare the symbol range and the sign list with what each font answers. The
 * drawing test turns both sets into one glyph list, renders each glyph to pixels to find blank or
 * repeated pictures, and passes the same list to a contact sheet saved as a screenshot. A last
 * test compares advance widths, so that symbols can stand in columns.
 */
#include "platform/text/RichTextLayout.h"
#include "platform/text/TextFonts.h"

#include "TextTestSupport.h"
#include "support/TestPaths.h"

#include <QCryptographicHash>
#include <QFontInfo>
#include <QMap>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Quibblix::Platform::Text;
using Quibblix::Test::Draw;
using Quibblix::Test::InkBounds;
using Quibblix::Test::ScreenshotPath;

namespace {

// Both ends are included, which makes 322 - 192 + 1 = 131 symbols.
constexpr char32_t FIRST_SYMBOL = 192;
constexpr char32_t LAST_SYMBOL = 322;
// The signs the game's texts use: medal, rounds won, parties won, lock, star, strength, check mark.
const QList<char32_t> SIGNS{0x01D2, 0x01D3, 0x01D4, 0x01D5, 0x2605, 0x270A, 0x2713};

QString Character(char32_t code) { return QString::fromUcs4(&code, 1); }

TEST(TextFontsTest, BothFamiliesLoad)
{
    // Stops the test here on failure, because the family checks below mean nothing without the
    // fonts. QFontInfo reports the font Qt really picked, so a missing family would show up as a
    // substitute's name.
    ASSERT_TRUE(TextFonts::Load());
    EXPECT_EQ(QFontInfo(TextFonts::Interface(20)).family(), TextFonts::INTERFACE_FAMILY);
    EXPECT_EQ(QFontInfo(TextFonts::Symbols(20)).family(), TextFonts::SYMBOL_FAMILY);
    QFont bold = TextFonts::Interface(20);
    bold.setBold(true);
    EXPECT_EQ(QFontInfo(bold).family(), TextFonts::INTERFACE_FAMILY);
    EXPECT_TRUE(QFontInfo(bold).bold());
}

TEST(TextFontsTest, InterfaceFontHasTheSignsAndTheLettersOfTheFourLanguages)
{
    const QFont font = TextFonts::Interface(20);
    for (const char32_t sign : SIGNS)
        EXPECT_TRUE(HasCharacter(font, sign)) << std::hex << unsigned(sign);
    // Each of these characters fits in one UTF-16 unit, so walking the string by QChar never
    // splits one in half.
    for (const QChar c : u"AZaz09őŐűŰáéíóöüÄÖÜßñÑ¿¡…×\u00A0"_s)
        EXPECT_TRUE(HasCharacter(font, c.unicode())) << int(c.unicode());
    EXPECT_FALSE(HasCharacter(font, 0x1F40C)) << "pictograms are the symbol font's";
}

TEST(TextFontsTest, SymbolFontHasEveryUserSymbolAndNothingElse)
{
    const QFont font = TextFonts::Symbols(20);
    for (char32_t code = FIRST_SYMBOL; code <= LAST_SYMBOL; ++code)
        EXPECT_TRUE(HasCharacter(font, code)) << unsigned(code);
    // Tries the codes just outside the range, 191 and 323, along with a letter and one of the
    // interface font's signs. The list type is spelled out because the elements have different
    // integer types and could not be deduced.
    for (const char32_t code : std::initializer_list<char32_t>{U'A', FIRST_SYMBOL - 1, LAST_SYMBOL + 1, 0x01D2})
        EXPECT_FALSE(HasCharacter(font, code)) << unsigned(code);
}

struct Glyph {
    QString Label;
    QString Text;
    QFont Font;
};

// Symbols come first and signs last. Sheet relies on that order to tell them apart by index.
QList<Glyph> AllGlyphs(int pixelSize)
{
    QList<Glyph> glyphs;
    for (char32_t code = FIRST_SYMBOL; code <= LAST_SYMBOL; ++code)
        glyphs.append({QString::number(code), Character(code), TextFonts::Symbols(pixelSize)});
    // Pads the code to four hex digits and then raises the case, so 0x01D2 is labelled U+01D2.
    for (const char32_t sign : SIGNS)
        glyphs.append({u"U+%1"_s.arg(unsigned(sign), 4, 16, QChar(u'0')).toUpper(), Character(sign),
                       TextFonts::Interface(pixelSize)});
    return glyphs;
}

// One cell per glyph, each symbol in a colour of its own as users pick them, and a line of
// game texts that use the signs, so a person can judge the set at a glance.
QImage Sheet(const QList<Glyph>& glyphs)
{
    constexpr int columns = 14;
    constexpr int cell = 76;
    constexpr int header = 56;
    // Rounds up so that a part-filled last row gets its space: 138 glyphs give (138 + 13) / 14 =
    // 10 rows.
    const int rows = int((glyphs.size() + columns - 1) / columns);
    QImage sheet(columns * cell, header + rows * cell + 100, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(u"#263040"_s));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moves the painter's origin to the wanted spot for one layout and restores it, so that calls
    // don't add up their offsets. The colour applies to text without a colour tag of its own.
    const auto place = [&](const QString& markup, const QFont& font, QColor color, QPointF at, qreal width,
                           Qt::Alignment alignment) {
        painter.save();
        painter.translate(at);
        RichTextLayout(markup, {font, width, alignment}).Draw(painter, color);
        painter.restore();
    };
    place(u"User symbols 192 to 322 <size=70%><#8FA3BF>(192 default, 193 snail, 322 the maker's)</color></size>"
          u"  and the interface font's signs"_s,
          TextFonts::Interface(22), Qt::white, {16, 14}, 0, Qt::AlignLeft);
    for (int i = 0; i < glyphs.size(); ++i) {
        // Integer division gives the row and the remainder the column: glyph 15 lands in column 1,
        // row 1, at (76, 132).
        const QPointF origin((i % columns) * cell, header + (i / columns) * cell);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(u"#303C50"_s));
        painter.drawRoundedRect(QRectF(origin + QPointF(3, 3), QSizeF(cell - 6, cell - 6)), 8, 8);
        // Stepping the hue by 0.618034 of the circle keeps neighbours well apart, and fmod brings
        // it back below 1, as fromHsvF needs: glyph 2 gets 1.236, so 0.236. The last SIGNS.size()
        // entries share one yellow.
        const QColor color = i < glyphs.size() - SIGNS.size() ? QColor::fromHsvF(std::fmod(i * 0.618034, 1.0), 0.45, 1)
                                                              : QColor(u"#FFD75E"_s);
        QFont font = glyphs[i].Font;
        font.setPixelSize(40);
        place(glyphs[i].Text, font, color, origin + QPointF(0, 4), cell, Qt::AlignHCenter);
        place(glyphs[i].Label, TextFonts::Interface(12), QColor(u"#8FA3BF"_s), origin + QPointF(0, cell - 22), cell,
              Qt::AlignHCenter);
    }
    place(u"12ǒ+340★   5/2ǔ(40%)   <#FFD75E>Ǔ</color> 3   1250✊   Ann (12)✓   Ǖ locked   "
          u"<s>APPLE</s>, PEAR, <#FF8A80>PLUM</color>"_s,
          TextFonts::Interface(24), Qt::white, {16, qreal(header + rows * cell + 14)}, 0, Qt::AlignLeft);
    // Symbols at the size of the names beside them, as in a list of users.
    const QList<std::pair<char32_t, QString>> users{{193, u"Ann"_s}, {207, u"Bob"_s}, {250, u"Cecília"_s},
                                                     {287, u"Dénes"_s}, {304, u"Eva"_s}, {192, u"Frank"_s}};
    // The 6.0 matches the number of users and forces a fractional division. The last hue is 5 / 6,
    // short of 1, which would be the same red as 0.
    for (int i = 0; i < users.size(); ++i) {
        const QPointF at(16 + i * 170, header + rows * cell + 58);
        place(Character(users[i].first), TextFonts::Symbols(22), QColor::fromHsvF(i / 6.0, 0.5, 1), at, 0,
              Qt::AlignLeft);
        place(users[i].second, TextFonts::Interface(22), Qt::white, at + QPointF(30, 0), 0, Qt::AlignLeft);
    }
    return sheet;
}

TEST(TextFontsTest, EverySymbolAndSignDrawsAPictogramOfItsOwn)
{
    QMap<QByteArray, QString> seen;
    const QList<Glyph> glyphs = AllGlyphs(48);
    for (const Glyph& glyph : glyphs) {
        const QImage image = Draw(glyph.Text, {glyph.Font}, {72, 72});
        const QRect ink = InkBounds(image);
        EXPECT_GT(ink.width(), 12) << glyph.Label.toStdString();
        EXPECT_GT(ink.height(), 12) << glyph.Label.toStdString();
        // Hashes the raw pixels. At four bytes each the rows have no padding, so equal pictures
        // give equal bytes. Two codes that fell back to the same replacement box would collide
        // here.
        const QByteArray hash = QCryptographicHash::hash(
            QByteArrayView(image.constBits(), image.sizeInBytes()), QCryptographicHash::Sha1);
        EXPECT_FALSE(seen.contains(hash)) << glyph.Label.toStdString() << " looks like " << seen[hash].toStdString();
        seen.insert(hash, glyph.Label);
    }

    EXPECT_TRUE(Sheet(glyphs).save(ScreenshotPath(u"text-symbols-and-signs"_s)));
}

TEST(TextFontsTest, SymbolsShareOneBoxSoColumnsLineUp)
{
    const QFont font = TextFonts::Symbols(30);
    // The first symbol's width is the yardstick for the rest of the range.
    const qreal first = FirstLineWidth(Character(FIRST_SYMBOL), font);
    for (char32_t code = FIRST_SYMBOL; code <= LAST_SYMBOL; ++code)
        EXPECT_DOUBLE_EQ(FirstLineWidth(Character(code), font), first) << unsigned(code);
}

} // namespace
