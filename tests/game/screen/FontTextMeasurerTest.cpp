#include "game/screen/GameServices.h"
#include "platform/text/TextFonts.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

// The scoreboard lays its columns out by these widths: they must be the widths the view's rich
// text draws, tags and all.
TEST(FontTextMeasurer, MeasuresRichTextAsTheViewDrawsIt)
{
    GameScreen::FontTextMeasurer measurer(Platform::Text::TextFonts::Interface(15));
    const float name = measurer.GetTextWidth(u"Anna"_s);
    const float plain = measurer.GetTextWidth(u"Anna (12)"_s);
    const float smallRank = measurer.GetTextWidth(u"Anna<size=80%> (12)</size>"_s);
    ASSERT_GT(name, 0.0f);
    EXPECT_GT(smallRank, name);
    EXPECT_LT(smallRank, plain - 2.0f) << "the rank at 80 % takes less room than at full size";
    EXPECT_FLOAT_EQ(measurer.GetTextWidth(u"<#FF0000>Anna</color>"_s), name) << "a colour takes none";
    EXPECT_FLOAT_EQ(measurer.GetTextWidth(u"Anna\nBob and more"_s), name) << "the first line only";
}

} // namespace
} // namespace Quibblix::Test
