/*
 * Checks the registry of skins, the typed roles of a skin, and the ColorX conversion between hex
 * digits and colours. The skins live in one shared list with one current entry, so SkinTest
 * creates the default set under an owner object for each test and counts change signals. The tests
 * of a single new skin and of ColorX need none of that and run without the fixture.
 */
#include "support/ErrorOf.h"
#include "ui/ColorX.h"
#include "ui/DefaultSkins.h"
#include "ui/Skin.h"

#include <QObject>
#include <memory>
#include <gtest/gtest.h>

using namespace Quibblix::Ui;
using namespace Quibblix::Ui::Skins;
using namespace Qt::StringLiterals;
using Quibblix::Test::ErrorOf;

namespace {

class SkinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateDefaultSkins(owner.get());
        // Connected after the skins are made, so changes counts just what the test itself does.
        // With the owner as context the connection ends together with the skins.
        QObject::connect(&Skin::Events(), &SkinEvents::OnSkinCurrentChanged, owner.get(), [this] { ++changes; });
    }

    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
    int changes = 0;
};

TEST_F(SkinTest, SkinsRegisterInCreationOrderAndTheFirstIsCurrent)
{
    const QList<Skin*> all = Skin::All();
    ASSERT_EQ(all.size(), 11);
    // The enum values double as positions: the skin created at place i carries the name with value
    // i.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(all[i]->Name(), SkinName(i));
    EXPECT_EQ(Skin::Current(), all.front());
    EXPECT_EQ(Skin::Get(SkinName::Creek), all[7]);
}

TEST_F(SkinTest, AnIndexWrapsAroundTheNumberOfSkins)
{
    struct Case {
        int index;
        SkinName expected;
    };
    // Eleven skins: the ten coloured ones and the high-contrast one.
    for (const Case c : {Case{14, SkinName::Brown}, Case{10, SkinName::HighContrast}, Case{11, SkinName::DarkCurves},
                         Case{-1, SkinName::HighContrast}}) {
        Skin::SetCurrentSkin(c.index);
        EXPECT_EQ(Skin::Current()->Name(), c.expected) << c.index;
    }
}

TEST_F(SkinTest, TheChangeEventFiresOnlyForARealChange)
{
    Skin::SetCurrentSkin(SkinName::DarkCurves);
    EXPECT_EQ(changes, 0);
    Skin::SetCurrentSkin(SkinName::Snow);
    EXPECT_EQ(changes, 1);
    // An enum value outside the known names is ignored, unlike an integer index, which wraps.
    Skin::SetCurrentSkin(SkinName(42));
    EXPECT_EQ(Skin::Current()->Name(), SkinName::Snow) << "an unknown name changes nothing";
    EXPECT_EQ(changes, 1);
}

TEST_F(SkinTest, NextFollowsTheCurrentNameAndWraps)
{
    Skin::SetCurrentSkin(SkinName::Snow);
    Skin::SetCurrentSkinToNext();
    EXPECT_EQ(Skin::Current()->Name(), SkinName::Oak);
    Skin::SetCurrentSkinToNext();
    EXPECT_EQ(Skin::Current()->Name(), SkinName::HighContrast);
    // HighContrast is at position 10, the last of eleven, so the next step returns to position 0.
    Skin::SetCurrentSkinToNext();
    EXPECT_EQ(Skin::Current()->Name(), SkinName::DarkCurves);
}

TEST_F(SkinTest, DestroyedSkinsLeaveTheList)
{
    Skin::SetCurrentSkin(SkinName::Pink);
    // Pink is the current skin when it is deleted, so Current must turn null instead of pointing
    // at a dead object.
    delete Skin::Get(SkinName::Pink);
    EXPECT_EQ(Skin::Current(), nullptr);
    Skin::PurgeNullsFromAll();
    EXPECT_EQ(Skin::All().size(), 10);
    EXPECT_EQ(Skin::Get(SkinName::Pink), nullptr);
    // Ten skins are left, so 13 gives position 3. Brown still has that place because Pink stood
    // behind it.
    Skin::SetCurrentSkin(13);
    ASSERT_NE(Skin::Current(), nullptr);
    EXPECT_EQ(Skin::Current()->Name(), SkinName::Brown) << "13 modulo the ten skins left";
}

TEST_F(SkinTest, ARoleOfTheWrongKindIsAnError)
{
    const Skin& skin = *Skin::Current();
    // Each getter refuses roles of another kind with its own code followed by the role's name.
    // NotSet has a code without a name, and SetColor refuses with the same code as GetColor.
    EXPECT_EQ(ErrorOf([&] { skin.GetColor(Source::BackgroundSprite); }), u"ERROR-6201 Value: BackgroundSprite"_s);
    EXPECT_EQ(ErrorOf([&] { skin.GetBool(Source::PrimaryColor); }), u"ERROR-4302 Value: PrimaryColor"_s);
    EXPECT_EQ(ErrorOf([&] { skin.GetVector2(Source::PanelFrameEnabled); }), u"ERROR-6215 Value: PanelFrameEnabled"_s);
    EXPECT_EQ(ErrorOf([&] { skin.GetSprite(Source::NotSet); }), u"ERROR-9998"_s);
    EXPECT_EQ(ErrorOf([&] { Skin::Current()->SetColor(Source::ButtonShadowDistance, Qt::red); }), u"ERROR-6201 Value: ButtonShadowDistance"_s);
}

TEST_F(SkinTest, EveryRoleOfEveryDefaultSkinHasAValue)
{
    for (const Skin* skin : Skin::All())
        for (const Source source : AllSources()) {
            switch (KindOf(source)) {
            case SourceKind::Color: EXPECT_TRUE(skin->GetColor(source).isValid()) << SourceName(source).toStdString(); break;
            case SourceKind::Sprite: EXPECT_FALSE(skin->GetSprite(source).isEmpty()) << SourceName(source).toStdString(); break;
            // Switches and offsets have no value that would mean "missing", so there is nothing to
            // check for them.
            default: break;
            }
        }
}

TEST(SkinInitialValuesTest, AFreshSkinStartsFromTheInitialColours)
{
    QObject owner;
    const auto* skin = new Skin(SkinName::Metal, &owner);
    EXPECT_EQ(skin->GetColor(Source::PrimaryColor), QColor(0xC4, 0x00, 0x9A));
    EXPECT_NEAR(skin->GetColor(Source::ButtonShadowColor).alphaF(), 0.2, 0.003);
    // One step of 255, almost fully transparent. The tolerance is below one step, so neither 0 nor
    // 2 / 255 would pass.
    EXPECT_NEAR(skin->GetColor(Source::ButtonTextColor).alphaF(), 1.0 / 255, 0.001);
    EXPECT_TRUE(skin->GetBool(Source::ButtonShadowEnabled));
    EXPECT_FALSE(skin->GetBool(Source::PanelFrameEnabled));
}

TEST(ColorXTest, ShortFormsDoubleTheirDigits)
{
    const ColorX color(u"F0A"_s);
    const QColor converted = color.ToColor();
    // Each digit is written twice: F, 0, A become FF, 00, AA, and 0xAA / 255 is 0.667. A fourth
    // digit is the alpha, 8 becoming 0x88, and then appears in the tag too.
    EXPECT_EQ(converted, QColor(0xFF, 0x00, 0xAA));
    EXPECT_NEAR(converted.blueF(), 0.667, 0.001);
    EXPECT_EQ(color.ToTextColorTag(), u"<#FF00AA>"_s);
    EXPECT_EQ(ColorX(u"F0A8"_s).ToColor().alpha(), 0x88);
    EXPECT_EQ(ColorX(u"F0A8"_s).ToTextColorTag(), u"<#FF00AA88>"_s);
}

TEST(ColorXTest, OpacityComesFromTheDigitsOrTheGivenValue)
{
    const QColor half = ColorX(u"102030"_s, 0.5f).ToColor();
    EXPECT_EQ(half.rgb(), QColor(0x10, 0x20, 0x30).rgb());
    // The tolerance is narrower than a byte step: 127 / 255 and 128 / 255 both miss 0.5 by about
    // 0.002, so the opacity must be kept finer than that.
    EXPECT_NEAR(half.alphaF(), 0.5, 0.0012);
    // Float opacities are clamped to 0..1, while a quint8 is read as a share of 255, so 51 gives
    // 0.2. Alpha digits in the text win over the given value.
    EXPECT_EQ(ColorX(u"102030"_s, 1.7f).Alpha(), 1.0f);
    EXPECT_EQ(ColorX(u"102030"_s, -1.0f).Alpha(), 0.0f);
    EXPECT_EQ(ColorX(u"102030"_s, quint8(51)).Alpha(), 0.2f);
    EXPECT_EQ(ColorX(u"10203040"_s, 1.0f).ToColor().alpha(), 0x40);
    EXPECT_EQ(ColorX(u"abcdef"_s).ToTextColorTag(), u"<#abcdef>"_s);
}

TEST(ColorXTest, AColourBecomesTruncatedHexDigits)
{
    QColor color = QColor::fromRgbF(1.0f, 0.5f, 0.999f, 0.25f);
    const ColorX fromColor(color);
    // Digits are cut off, not rounded: 0.5 * 255 = 127.5 gives 7F and 0.999 * 255 = 254.7 gives
    // FE. The opacity is kept apart from these six digits.
    EXPECT_EQ(fromColor.Hexa(), u"FF7FFE"_s);
    EXPECT_NEAR(fromColor.Alpha(), 0.25f, 0.0012f);
    // The game's panel colours are whole bytes: each must come back as its own two digits.
    for (int byte = 0; byte < 256; ++byte)
        EXPECT_EQ(ColorX(QColor(byte, 255 - byte, byte)).ToTextColorTag(),
                  QString::asprintf("<#%02X%02X%02X>", byte, 255 - byte, byte));
}

TEST(ColorXTest, MalformedTextsAreErrors)
{
    EXPECT_EQ(ErrorOf([] { ColorX(u"F0A12"_s); }), u"ERROR-1243"_s);
    EXPECT_EQ(ErrorOf([] { ColorX(u""_s); }), u"ERROR-1269"_s);
    EXPECT_EQ(ErrorOf([] { ColorX(u"F0G"_s); }), u"ERROR-2663"_s);
    // A default ColorX can be built without an error; the refusal comes on conversion, with a
    // different code for each method.
    EXPECT_EQ(ErrorOf([] { ColorX().ToColor(); }), u"ERROR-5744"_s);
    EXPECT_EQ(ErrorOf([] { ColorX().ToTextColorTag(); }), u"ERROR-3868"_s);
}

} // namespace
