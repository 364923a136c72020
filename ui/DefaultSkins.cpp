/*
 * Builds the game's eleven skins from two constant tables, one with a colour per role and skin,
 * the other with the shape, shadow and frame choices of each skin. CreateDefaultSkins walks the
 * skin indexes; a single index selects the SkinName value, the column in each COLORS row and the
 * row in LOOKS, so the three must keep the same order. FromRgba unpacks the colours, and Picture
 * turns names, some taken from the skin's entry and some shared by the skins, into picture
 * addresses. The tables are only read; the results go into the Skin objects.
 */
#include "ui/DefaultSkins.h"

#include "ui/Skin.h"

#include <QUrl>
#include <array>

using namespace Qt::StringLiterals;

namespace Quibblix::Ui::Skins {

namespace {

// Sizes the colour rows and LOOKS and ends the loop in CreateDefaultSkins. A new skin needs a
// higher count, a SkinName value at the matching position, one more column in every COLORS row and
// one more LOOKS row. The compiler refuses surplus entries but fills missing ones with zeros, so a
// forgotten column becomes 0x00000000, a fully transparent black.
constexpr int SKIN_COUNT = 11;

// Every colour role of the skins as RRGGBBAA, one column per skin in the order of SkinName:
// DarkCurves, Metal, Pink, Brown, Maldives, Train, Canada, Creek, Snow, Oak, HighContrast.
// Text roles keep a contrast of at least 4.5:1 with the surface they are drawn on (the tests
// check every pair), the hint letters and switch knobs at least 3:1; HighContrast keeps 7:1 for
// every pair, for players who see little contrast.
struct RoleColors {
    Source source;
    // Indexed by skin: rgba[4] is this role's colour in Maldives.
    std::array<quint32, SKIN_COUNT> rgba;
};

// Each row names its role, so the row order is free, but a role without a row gets no colour here.
// The last two digits are the opacity, and only the rows for the button shadow, slider background
// and slider fill go below FF: the 59 in Metal's shadow is 89 of 255, about 35 percent.
// PanelBackgroundColor is dark in every skin, even in light ones such as Snow, so
// PanelTextLightColor can be white throughout.
const RoleColors COLORS[] = {
    {Source::BackgroundColor, {0x1E1B3AFF, 0x2B2F36FF, 0xFFE4F2FF, 0x3B2A20FF, 0xE3F7F8FF, 0x1F2A2EFF, 0xFBEDEAFF, 0x173A33FF, 0xEEF3F8FF, 0xF3E6D3FF, 0x000000FF}},
    {Source::BackgroundColorI, {0xF4F1FFFF, 0xF1F4F8FF, 0x3A1030FF, 0xFBEFE1FF, 0x0B3A4AFF, 0xF4EBD9FF, 0x3B0A0AFF, 0xEAF6EEFF, 0x1B2B3CFF, 0x3A2614FF, 0xFFFFFFFF}},
    {Source::BackgroundColorI2, {0xB9B3E0FF, 0xB7C0CCFF, 0x7A2E62FF, 0xD9BFA3FF, 0x2F6673FF, 0xC7B99EFF, 0x7A2E2AFF, 0xA9D3BDFF, 0x4A5F75FF, 0x6E5337FF, 0xFFFF00FF}},
    {Source::PrimaryColor, {0xE0529CFF, 0x5C9DE0FF, 0xC4009AFF, 0xD98A3DFF, 0x007C88FF, 0xC8472CFF, 0xB3141BFF, 0x4FB286FF, 0x2F6DB5FF, 0x7A4A21FF, 0xFFFF00FF}},
    {Source::PrimaryColorI, {0x1E1B3AFF, 0x10151CFF, 0xFFFFFFFF, 0x2A1A10FF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0x0E2A22FF, 0xFFFFFFFF, 0xFFF6E8FF, 0x000000FF}},
    {Source::LuckyWheelColor, {0x2D2956FF, 0x3A404AFF, 0xFFD0EAFF, 0x4E3829FF, 0xC4EEF1FF, 0x2C3A3FFF, 0xF6D6D0FF, 0x21504AFF, 0xD9E6F2FF, 0xE7D2B4FF, 0x000000FF}},
    {Source::LuckyWheelColorI, {0xFFFFFFFF, 0xFFFFFFFF, 0x3A1030FF, 0xFFF4E6FF, 0x0B3A4AFF, 0xFFF4E0FF, 0x3B0A0AFF, 0xFFFFFFFF, 0x1B2B3CFF, 0x3A2614FF, 0xFFFFFFFF}},
    {Source::PopupBackgroundColor, {0x2A2650FF, 0x363B44FF, 0xFFF2F9FF, 0x4A3528FF, 0xF6FDFDFF, 0x2A373CFF, 0xFFF7F5FF, 0x1F4B43FF, 0xFFFFFFFF, 0xFBF3E7FF, 0x000000FF}},
    {Source::PopupFrameColor, {0xE0529CFF, 0x8FA3BAFF, 0xC4009AFF, 0xD98A3DFF, 0x0098A6FF, 0xC8472CFF, 0xB3141BFF, 0x4FB286FF, 0x2F6DB5FF, 0x7A4A21FF, 0xFFFFFFFF}},
    {Source::ErrorColor, {0xFF8A9AFF, 0xFF9C8AFF, 0xB00020FF, 0xFF9F8AFF, 0xB00020FF, 0xFF8F7AFF, 0x9E0016FF, 0xFFA0A0FF, 0xB00020FF, 0xA1001CFF, 0xFF8080FF}},
    {Source::ErrorColorI, {0x1E1B3AFF, 0x1A1D22FF, 0xFFFFFFFF, 0x2A1A10FF, 0xFFFFFFFF, 0x1A1A1AFF, 0xFFFFFFFF, 0x0E2A22FF, 0xFFFFFFFF, 0xFFFFFFFF, 0x000000FF}},
    {Source::InputFieldColor, {0x34305FFF, 0x41474FFF, 0xFFFFFFFF, 0x56402FFF, 0xFFFFFFFF, 0x33434AFF, 0xFFFFFFFF, 0x245850FF, 0xFFFFFFFF, 0xFFFAF2FF, 0x000000FF}},
    {Source::InputFieldColorI, {0xFFFFFFFF, 0xFFFFFFFF, 0x2A0A22FF, 0xFFF6EAFF, 0x0B2A36FF, 0xFFF6E4FF, 0x2B0707FF, 0xFFFFFFFF, 0x14202CFF, 0x2E1E10FF, 0xFFFFFFFF}},
    {Source::InputFieldSignColor, {0xA9A2D9FF, 0xA3ADB8FF, 0x8A4A78FF, 0xC4A78CFF, 0x4F7F8AFF, 0xA89D87FF, 0x8A5550FF, 0x93C2AEFF, 0x6A7C8FFF, 0x8A7155FF, 0xC0C0C0FF}},
    {Source::ButtonBackgroundColor, {0xE0529CFF, 0x5C9DE0FF, 0x660044FF, 0xD98A3DFF, 0x006F7AFF, 0xC8472CFF, 0xB3141BFF, 0x4FB286FF, 0x2F6DB5FF, 0x7A4A21FF, 0x00FFFFFF}},
    {Source::ButtonTextColor, {0x1E1B3AFF, 0x10151CFF, 0xFFFFFFFF, 0x2A1A10FF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0x0E2A22FF, 0xFFFFFFFF, 0xFFF6E8FF, 0x000000FF}},
    {Source::ButtonShadowColor, {0x00000066, 0x00000059, 0x66004433, 0x00000066, 0x003A4033, 0x00000066, 0x5A000033, 0x00000059, 0x1B2B3C33, 0x3A261440, 0x00000000}},
    {Source::ToggleSwitchOnBackgroundColor, {0x7A3A6EFF, 0x3D5F85FF, 0xE5BEDDFF, 0x8A5A32FF, 0xA6E3E8FF, 0x7A3324FF, 0xF2B9B5FF, 0x2E7A5CFF, 0xA9C6E8FF, 0xC9A27AFF, 0xFFFF00FF}},
    {Source::ToggleSwitchOnKnotColor, {0xFFC2E0FF, 0xCFE3FAFF, 0xC4009AFF, 0xFFD9B0FF, 0x006F7AFF, 0xFFD6C8FF, 0xB3141BFF, 0xD8F5E6FF, 0x2F6DB5FF, 0x5A3415FF, 0x000000FF}},
    {Source::ToggleSwitchOffBackgroundColor, {0x4A4670FF, 0x4E555FFF, 0x9C8A96FF, 0x5E4A3CFF, 0x6F8A8CFF, 0x46555BFF, 0x8E7876FF, 0x3B5F57FF, 0x7C8896FF, 0x86735AFF, 0x505050FF}},
    {Source::ToggleSwitchOffKnotColor, {0xD8D4F0FF, 0xE1E6ECFF, 0xFFFFFFFF, 0xE8D8C8FF, 0xFFFFFFFF, 0xE6E0D4FF, 0xFFFFFFFF, 0xD4E6DDFF, 0xFFFFFFFF, 0xFFF8EEFF, 0xFFFFFFFF}},
    {Source::ButtonLetterBackgroundColor, {0x2F2A5EFF, 0x4A515CFF, 0xFFFFFFFF, 0x5A3E2AFF, 0xFFFFFFFF, 0x2E3C42FF, 0xFFFFFFFF, 0x1F5148FF, 0xFFFFFFFF, 0xFFF8ECFF, 0xFFFFFFFF}},
    {Source::ButtonLetterExtraBackgroundColor, {0x4A2A5EFF, 0x5C5238FF, 0xFFF4C2FF, 0x6E4A22FF, 0xFFF4C2FF, 0x4A3A2AFF, 0xFFF1D6FF, 0x3D5A2AFF, 0xFFF6D0FF, 0xFFE9BFFF, 0xFFFF00FF}},
    {Source::ButtonLetterTextNormal, {0xFFFFFFFF, 0xFFFFFFFF, 0x5A0046FF, 0xFFF2E0FF, 0x004A56FF, 0xFFF2DCFF, 0x8A0E14FF, 0xFFFFFFFF, 0x1F4A7AFF, 0x5A3415FF, 0x000000FF}},
    {Source::ButtonLetterTextHintFirst, {0xFF7A9CFF, 0xFF8A7AFF, 0xE0003CFF, 0xFF8A6AFF, 0xE0483CFF, 0xFF7A5CFF, 0xE07000FF, 0xFF9A8AFF, 0xE0483CFF, 0xC8401CFF, 0xA00000FF}},
    {Source::ButtonLetterTextHintRest, {0xFFE066FF, 0xFFE36EFF, 0xB07A00FF, 0xFFD24AFF, 0x8A7A00FF, 0xFFD75AFF, 0x9A7A00FF, 0xFFE36EFF, 0x8A7A00FF, 0x8A6A00FF, 0x0000C0FF}},
    {Source::PanelBackgroundColor, {0x2A2650FF, 0x363B44FF, 0x7A1A62FF, 0x4A3528FF, 0x0A5C6BFF, 0x2A373CFF, 0x8A1A1FFF, 0x1F4B43FF, 0x2F5577FF, 0x5A3A1EFF, 0x000000FF}},
    {Source::PanelFrameColor, {0xE0529CFF, 0x8FA3BAFF, 0xFFB3E6FF, 0xD98A3DFF, 0x7FD8E0FF, 0xC8472CFF, 0xFFB3B3FF, 0x4FB286FF, 0xA9C6E8FF, 0xC9A27AFF, 0xFFFFFFFF}},
    {Source::PanelTextNormalColor, {0xD6D2F2FF, 0xD5DCE4FF, 0xFFD6F2FF, 0xEBD5BFFF, 0xCDEFF3FF, 0xDCD3C2FF, 0xFFD9D9FF, 0xCBE8DBFF, 0xDCE8F4FF, 0xF0DCC4FF, 0xFFFFFFFF}},
    {Source::PanelTextLightColor, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}},
    {Source::PanelTextDarkColor, {0x9C96C8FF, 0x939DAAFF, 0xE07AC4FF, 0xB08C6CFF, 0x6FB3BEFF, 0x9A9080FF, 0xE07A80FF, 0x83B5A0FF, 0x8FAACAFF, 0xBE9A74FF, 0xFFFF00FF}},
    {Source::SliderBackgroundColor, {0xFFFFFF40, 0xFFFFFF40, 0xC4009A40, 0xFFFFFF40, 0x0098A640, 0xFFFFFF40, 0xB3141B40, 0xFFFFFF40, 0x2F6DB540, 0x7A4A2140, 0xFFFFFF66}},
    {Source::SliderFillColor, {0xE0529CCC, 0x5C9DE0CC, 0xC4009AB3, 0xD98A3DCC, 0x0098A6B3, 0xC8472CCC, 0xB3141BB3, 0x4FB286CC, 0x2F6DB5B3, 0x7A4A21B3, 0xFFFF00FF}},
    {Source::SliderHandleColor, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFF4E6FF, 0xFFFFFFFF, 0xFFF4E0FF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFF8EEFF, 0xFFFFFFFF}},
    {Source::PartyInfoButtonAddBackColor, {0xE0529CFF, 0x5C9DE0FF, 0xC4009AFF, 0xD98A3DFF, 0x0098A6FF, 0xC8472CFF, 0xB3141BFF, 0x4FB286FF, 0x2F6DB5FF, 0x7A4A21FF, 0xFFFF00FF}},
    {Source::PartyInfoOpenBackgroundColor, {0x1F6B4AFF, 0x2E6B45FF, 0x1F7A45FF, 0x3F6B2AFF, 0x0F6E55FF, 0x2F6B3AFF, 0x1F6E3AFF, 0x2A7050FF, 0x1F6E50FF, 0x3E6B2AFF, 0x004000FF}},
    {Source::PartyInfoOpenHeaderColor, {0x175A3DFF, 0x245A38FF, 0x17663AFF, 0x325A20FF, 0x0A5A45FF, 0x245A2EFF, 0x175C2FFF, 0x1F5C40FF, 0x175C42FF, 0x325A20FF, 0x003000FF}},
    {Source::PartyInfoOpenFrameColor, {0x4FD19AFF, 0x6FCF93FF, 0x7FE0A8FF, 0x9AC97AFF, 0x6FD9BFFF, 0x8ACF9AFF, 0x7FD9A0FF, 0x8FE0BCFF, 0x7FD9B5FF, 0x9AC97AFF, 0x00FF00FF}},
    {Source::PartyInfoClosedBackgroundColor, {0x4A4670FF, 0x4E555FFF, 0x8A6E80FF, 0x5E4A3CFF, 0x4F6E73FF, 0x46555BFF, 0x7E6A68FF, 0x3B5F57FF, 0x5F6E7EFF, 0x6E5A44FF, 0x303030FF}},
    {Source::PartyInfoClosedHeaderColor, {0x3D3A5EFF, 0x41474FFF, 0x765C6CFF, 0x4E3D31FF, 0x405C60FF, 0x3A474CFF, 0x6B5856FF, 0x30504AFF, 0x4F5C6AFF, 0x5C4A38FF, 0x202020FF}},
    {Source::PartyInfoClosedFrameColor, {0x8C87B8FF, 0x98A1ADFF, 0xC8A8BEFF, 0xA89080FF, 0x98B8BCFF, 0x909CA3FF, 0xC8B0AEFF, 0x8AB3A6FF, 0xA9B6C4FF, 0xB8A08AFF, 0xC0C0C0FF}},
};

struct SkinLook {
    // The picture's name without folder or extension, which Picture adds.
    const char16_t* background;
    // Chooses the round or the sharp pictures for buttons and letters; the enter button has one
    // picture for all skins.
    bool roundShapes;
    bool buttonShadow;
    bool panelFrame;
    QPointF shadowDistance;
};

// Rows are found by position alone and follow the order of the colour columns. Swapping two of
// them, say Creek and Snow, would compile and give each skin the other's background picture and
// shapes under its own colours.
const SkinLook LOOKS[SKIN_COUNT] = {
    {u"dark-curves", true, true, true, {0, 6}},
    {u"metal", false, true, true, {4, 4}},
    {u"pink", true, true, false, {0, 5}},
    {u"brown", false, true, true, {5, 5}},
    {u"maldives", true, false, false, {0, 4}},
    {u"train", false, true, false, {6, 6}},
    {u"canada", false, true, false, {4, 5}},
    {u"creek", true, true, true, {0, 6}},
    {u"snow", true, false, true, {0, 4}},
    {u"oak", false, true, true, {5, 5}},
    {u"high-contrast", false, false, true, {0, 0}},
};

QColor FromRgba(quint32 rgba)
{
    // Shifts each channel down to the lowest byte: 0xE0529CFF gives red 224, green 82, blue 156
    // and opacity 255. The top byte needs no mask, since an unsigned shift fills with zeros. The
    // number cannot go to QColor whole, because its one-number constructor reads AARRGGBB and
    // ignores the opacity.
    return QColor(int(rgba >> 24), int((rgba >> 16) & 0xFF), int((rgba >> 8) & 0xFF), int(rgba & 0xFF));
}

QUrl Picture(const QString& name)
{
    // Points into Qt's resource system, where creek becomes creek.svg. Nothing here checks that
    // the picture exists, so a misspelt name in a table passes unnoticed at this point.
    return QUrl(u"qrc:/ui/skins/"_s + name + u".svg"_s);
}

} // namespace

// Each call makes a full new set, without looking for skins the owner already has.
void CreateDefaultSkins(QObject* owner)
{
    for (int index = 0; index < SKIN_COUNT; ++index) {
        // The cast relies on the SkinName values running from 0 to 10 without gaps.
        auto* skin = new Skin(SkinName(index), owner);
        // For index 3, Brown, this takes the fourth number of every row, so BackgroundColor
        // becomes 0x3B2A20FF.
        for (const RoleColors& role : COLORS)
            skin->SetColor(role.source, FromRgba(role.rgba[index]));
        const SkinLook& look = LOOKS[index];
        // Becomes the end of two picture names: Pink gets button-round and letter-round, Brown
        // button-sharp and letter-sharp.
        const QString shape = look.roundShapes ? u"round"_s : u"sharp"_s;
        skin->SetSprite(Source::BackgroundSprite, Picture(QString::fromUtf16(look.background)));
        skin->SetSprite(Source::ButtonBackgroundSprite, Picture(u"button-"_s + shape));
        skin->SetSprite(Source::ButtonEnterBackgroundSprite, Picture(u"enter"_s));
        skin->SetSprite(Source::ButtonLetterBackgroundSprite, Picture(u"letter-"_s + shape));
        // These three names take nothing from the skin's entry, so all skins share the same party
        // pictures.
        skin->SetSprite(Source::PartyInfoBackgroundSprite, Picture(u"partyinfo-background"_s));
        skin->SetSprite(Source::PartyInfoHeaderSprite, Picture(u"partyinfo-header"_s));
        skin->SetSprite(Source::PartyInfoAddSprite, Picture(u"partyinfo-add"_s));
        skin->SetBool(Source::ButtonShadowEnabled, look.buttonShadow);
        skin->SetBool(Source::PanelFrameEnabled, look.panelFrame);
        // Set whatever the shadow flag says: Snow gets {0, 4} although its shadow is off.
        skin->SetVector2(Source::ButtonShadowDistance, look.shadowDistance);
    }
}

} // namespace Quibblix::Ui::Skins
