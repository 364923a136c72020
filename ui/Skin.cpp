/*
 * Holds the registry of colour skins and the values each one gives to the roles of the interface.
 * A static table gives every role a name and a kind, and the getters and setters check that kind
 * before they touch a value, so a role asked for as the wrong kind throws. Skins add themselves to
 * a shared list of weak pointers, which also backs the choice of the current one. Changing the
 * current skin only moves a pointer and raises an event; elements take the new values when
 * RefreshSkinAppliersUnder walks their tree or when they are next shown.
 */
#include "ui/Skin.h"

#include "common/Error.h"
#include "ui/SkinApplier.h"

#include <QQuickItem>
#include <QSet>
#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace Quibblix::Ui::Skins {

namespace {

struct SourceInfo {
    Source source;
    const char16_t* name;
    SourceKind kind;
};

// A new role needs a row here as well as its enumerator: without one KindOf answers None and every
// getter and setter throws for it. The rows stand in the order of the enumerator values, which
// AllSources passes on unchanged.
constexpr SourceInfo SOURCES[] = {
    {Source::BackgroundSprite, u"BackgroundSprite", SourceKind::Sprite},
    {Source::BackgroundColor, u"BackgroundColor", SourceKind::Color},
    {Source::BackgroundColorI, u"BackgroundColorI", SourceKind::Color},
    {Source::BackgroundColorI2, u"BackgroundColorI2", SourceKind::Color},
    {Source::PrimaryColor, u"PrimaryColor", SourceKind::Color},
    {Source::PrimaryColorI, u"PrimaryColorI", SourceKind::Color},
    {Source::LuckyWheelColor, u"LuckyWheelColor", SourceKind::Color},
    {Source::LuckyWheelColorI, u"LuckyWheelColorI", SourceKind::Color},
    {Source::PopupBackgroundColor, u"PopupBackgroundColor", SourceKind::Color},
    {Source::PopupFrameColor, u"PopupFrameColor", SourceKind::Color},
    {Source::ErrorColor, u"ErrorColor", SourceKind::Color},
    {Source::ErrorColorI, u"ErrorColorI", SourceKind::Color},
    {Source::InputFieldColor, u"InputFieldColor", SourceKind::Color},
    {Source::InputFieldColorI, u"InputFieldColorI", SourceKind::Color},
    {Source::InputFieldSignColor, u"InputFieldSignColor", SourceKind::Color},
    {Source::ButtonBackgroundSprite, u"ButtonBackgroundSprite", SourceKind::Sprite},
    {Source::ButtonBackgroundColor, u"ButtonBackgroundColor", SourceKind::Color},
    {Source::ButtonTextColor, u"ButtonTextColor", SourceKind::Color},
    {Source::ButtonShadowEnabled, u"ButtonShadowEnabled", SourceKind::Switch},
    {Source::ButtonShadowColor, u"ButtonShadowColor", SourceKind::Color},
    {Source::ButtonShadowDistance, u"ButtonShadowDistance", SourceKind::Offset},
    {Source::ToggleSwitchOnBackgroundColor, u"ToggleSwitchOnBackgroundColor", SourceKind::Color},
    {Source::ToggleSwitchOnKnotColor, u"ToggleSwitchOnKnotColor", SourceKind::Color},
    {Source::ToggleSwitchOffBackgroundColor, u"ToggleSwitchOffBackgroundColor", SourceKind::Color},
    {Source::ToggleSwitchOffKnotColor, u"ToggleSwitchOffKnotColor", SourceKind::Color},
    {Source::ButtonEnterBackgroundSprite, u"ButtonEnterBackgroundSprite", SourceKind::Sprite},
    {Source::ButtonLetterBackgroundSprite, u"ButtonLetterBackgroundSprite", SourceKind::Sprite},
    {Source::ButtonLetterBackgroundColor, u"ButtonLetterBackgroundColor", SourceKind::Color},
    {Source::ButtonLetterExtraBackgroundColor, u"ButtonLetterExtraBackgroundColor", SourceKind::Color},
    {Source::ButtonLetterTextNormal, u"ButtonLetterTextNormal", SourceKind::Color},
    {Source::ButtonLetterTextHintFirst, u"ButtonLetterTextHintFirst", SourceKind::Color},
    {Source::ButtonLetterTextHintRest, u"ButtonLetterTextHintRest", SourceKind::Color},
    {Source::PanelBackgroundColor, u"PanelBackgroundColor", SourceKind::Color},
    {Source::PanelFrameEnabled, u"PanelFrameEnabled", SourceKind::Switch},
    {Source::PanelFrameColor, u"PanelFrameColor", SourceKind::Color},
    {Source::PanelTextNormalColor, u"PanelTextNormalColor", SourceKind::Color},
    {Source::PanelTextLightColor, u"PanelTextLightColor", SourceKind::Color},
    {Source::PanelTextDarkColor, u"PanelTextDarkColor", SourceKind::Color},
    {Source::SliderBackgroundColor, u"SliderBackgroundColor", SourceKind::Color},
    {Source::SliderFillColor, u"SliderFillColor", SourceKind::Color},
    {Source::SliderHandleColor, u"SliderHandleColor", SourceKind::Color},
    {Source::PartyInfoBackgroundSprite, u"PartyInfoBackgroundSprite", SourceKind::Sprite},
    {Source::PartyInfoHeaderSprite, u"PartyInfoHeaderSprite", SourceKind::Sprite},
    {Source::PartyInfoAddSprite, u"PartyInfoAddSprite", SourceKind::Sprite},
    {Source::PartyInfoButtonAddBackColor, u"PartyInfoButtonAddBackColor", SourceKind::Color},
    {Source::PartyInfoOpenBackgroundColor, u"PartyInfoOpenBackgroundColor", SourceKind::Color},
    {Source::PartyInfoOpenHeaderColor, u"PartyInfoOpenHeaderColor", SourceKind::Color},
    {Source::PartyInfoOpenFrameColor, u"PartyInfoOpenFrameColor", SourceKind::Color},
    {Source::PartyInfoClosedBackgroundColor, u"PartyInfoClosedBackgroundColor", SourceKind::Color},
    {Source::PartyInfoClosedHeaderColor, u"PartyInfoClosedHeaderColor", SourceKind::Color},
    {Source::PartyInfoClosedFrameColor, u"PartyInfoClosedFrameColor", SourceKind::Color},
};

// Null for a role without a row, such as NotSet; the callers turn that into SourceKind::None or a
// plain number.
const SourceInfo* Find(Source source)
{
    const auto found = std::find_if(std::begin(SOURCES), std::end(SOURCES), [source](const SourceInfo& info) { return info.source == source; });
    return found == std::end(SOURCES) ? nullptr : found;
}

// QColor ignores the top byte of a QRgb and starts opaque, so 0xFFD5F6 needs no leading FF; the
// opacity comes from the second argument alone.
QColor Rgb(QRgb rgb, qreal alpha = 1.0)
{
    QColor color(rgb);
    color.setAlphaF(alpha);
    return color;
}

// The error code follows the kind the caller asked for, not the kind the role has:
// GetColor(ButtonShadowEnabled) throws ERROR-6201 with " Value: ButtonShadowEnabled". The sprite
// error carries no role name.
void RequireKind(Source source, SourceKind kind)
{
    if (KindOf(source) == kind)
        return;
    const QString value = u" Value: "_s + SourceName(source);
    switch (kind) {
    case SourceKind::Color: throw Common::Error(u"ERROR-6201"_s + value);
    case SourceKind::Switch: throw Common::Error(u"ERROR-4302"_s + value);
    case SourceKind::Offset: throw Common::Error(u"ERROR-6215"_s + value);
    case SourceKind::Sprite:
    case SourceKind::None: throw Common::Error(u"ERROR-9998"_s);
    }
}

// The appliers below a root: through the object tree, and through the item tree for views whose
// items are not the children of their visual parent (delegates, items moved into a container).
void CollectAppliers(QObject* node, QSet<QObject*>& seen, QList<SkinApplier*>& found)
{
    // An item is often both an object child and a visual child of the same parent. Without the set
    // its appliers would be collected, and later applied, twice.
    if (!node || seen.contains(node))
        return;
    seen.insert(node);
    if (auto* applier = qobject_cast<SkinApplier*>(node))
        found.append(applier);
    // An applier is an object child of its element, so this loop is the one that reaches it; the
    // item loop below only leads to further elements.
    for (QObject* child : node->children())
        CollectAppliers(child, seen, found);
    if (auto* item = qobject_cast<QQuickItem*>(node))
        for (QQuickItem* child : item->childItems())
            CollectAppliers(child, seen, found);
}

} // namespace

QString SkinNameText(SkinName name)
{
    // Indexed by the enumerator's value, so the order must match SkinName. Any other number is
    // written as digits: 11 gives "11".
    static const char16_t* const NAMES[] = {u"DarkCurves", u"Metal", u"Pink", u"Brown", u"Maldives",
                                            u"Train", u"Canada", u"Creek", u"Snow", u"Oak", u"HighContrast"};
    const int index = int(name);
    return index >= 0 && index < int(std::size(NAMES)) ? QString::fromUtf16(NAMES[index]) : QString::number(index);
}

SourceKind KindOf(Source source)
{
    const SourceInfo* info = Find(source);
    return info ? info->kind : SourceKind::None;
}

QString SourceName(Source source)
{
    const SourceInfo* info = Find(source);
    return info ? QString::fromUtf16(info->name) : QString::number(int(source));
}

// Built from the table on the first call and kept for the life of the program, so the reference
// stays valid for callers.
const QList<Source>& AllSources()
{
    static const QList<Source> sources = [] {
        QList<Source> list;
        for (const SourceInfo& info : SOURCES)
            list.append(info.source);
        return list;
    }();
    return sources;
}

// Fills in a start value for every colour role, then registers the skin. Sprites get none, so a
// sprite role gives an empty URL until SetSprite is called; the switches and the offset start from
// the values in the class.
Skin::Skin(SkinName name, QObject* parent) : QObject(parent), name(name)
{
    // A skin that sets only some roles still shows something sensible for the rest.
    const std::pair<Source, QColor> initial[] = {
        {Source::BackgroundColor, Rgb(0xFFD5F6)},
        {Source::BackgroundColorI, Rgb(0x444444)},
        {Source::BackgroundColorI2, Rgb(0x666666)},
        {Source::PrimaryColor, Rgb(0xC4009A)},
        {Source::PrimaryColorI, Rgb(0xFFFFFF)},
        {Source::LuckyWheelColor, Rgb(0xFFD5F6)},
        {Source::LuckyWheelColorI, Rgb(0xFFFFFF)},
        {Source::PopupBackgroundColor, Rgb(0xFFD5F6)},
        {Source::PopupFrameColor, Rgb(0xFFFFFF)},
        {Source::ErrorColor, Rgb(0xB00020)},
        {Source::ErrorColorI, Rgb(0xFFFFFF)},
        {Source::InputFieldColor, Rgb(0xE5BEDD)},
        {Source::InputFieldColorI, Rgb(0x000000)},
        {Source::InputFieldSignColor, Rgb(0x6A6A6A)},
        {Source::ButtonBackgroundColor, Rgb(0x660044)},
        {Source::ButtonTextColor, Rgb(0xFFFFFF, 1.0 / 255)},
        {Source::ButtonShadowColor, Rgb(0x000000, 0.2)},
        {Source::ButtonLetterBackgroundColor, Rgb(0xFFFFFF)},
        {Source::ButtonLetterExtraBackgroundColor, Rgb(0xFFFFDD)},
        {Source::ButtonLetterTextNormal, Rgb(0xFFFFFF)},
        {Source::ButtonLetterTextHintFirst, Rgb(0xFF7777)},
        {Source::ButtonLetterTextHintRest, Rgb(0xFFFF33)},
        {Source::PanelBackgroundColor, Rgb(0xAABBCC)},
        {Source::PanelFrameColor, Rgb(0xFFFFFF)},
        {Source::PanelTextNormalColor, Rgb(0xBBD5E3)},
        {Source::PanelTextLightColor, Rgb(0xFFFFFF)},
        {Source::PanelTextDarkColor, Rgb(0x557799)},
        {Source::PartyInfoButtonAddBackColor, Rgb(0xFFFFFF)},
        {Source::PartyInfoOpenBackgroundColor, Rgb(0x00BB00)},
        {Source::PartyInfoOpenHeaderColor, Rgb(0x00AA00)},
        {Source::PartyInfoOpenFrameColor, Rgb(0xBBBBBB)},
        {Source::PartyInfoClosedBackgroundColor, Rgb(0xAAAAAA)},
        {Source::PartyInfoClosedHeaderColor, Rgb(0x999999)},
        {Source::PartyInfoClosedFrameColor, Rgb(0xBBBBBB)},
        {Source::ToggleSwitchOnBackgroundColor, Rgb(0xE5BEDD)},
        {Source::ToggleSwitchOnKnotColor, Rgb(0xC4009A)},
        {Source::ToggleSwitchOffBackgroundColor, Rgb(0x777777)},
        {Source::ToggleSwitchOffKnotColor, Rgb(0xEEEEEE)},
        {Source::SliderBackgroundColor, Rgb(0xFFFFFF, 0.6)},
        {Source::SliderFillColor, Rgb(0xBFE5BE, 0.7)},
        {Source::SliderHandleColor, Rgb(0xFFFFFF)},
    };
    // A colour role left out of the list above would give an invalid QColor from GetColor until it
    // is set.
    for (const auto& [source, color] : initial)
        colors.insert(source, color);

    // The list holds weak pointers and does not own the skin. As the current pointer is weak too,
    // it turns null when that skin is destroyed, and the next skin created then takes its place.
    all.append(this);
    if (!current)
        current = this;
}

QColor Skin::GetColor(Source source) const
{
    RequireKind(source, SourceKind::Color);
    return colors.value(source);
}

bool Skin::GetBool(Source source) const
{
    RequireKind(source, SourceKind::Switch);
    // Only two roles have the Switch kind, so whatever is not the button shadow must be the panel
    // frame. A third switch role needs its own field and a branch here and in SetBool.
    return source == Source::ButtonShadowEnabled ? buttonShadowEnabled : panelFrameEnabled;
}

QPointF Skin::GetVector2(Source source) const
{
    RequireKind(source, SourceKind::Offset);
    // A single role has the Offset kind, so the check alone decides which field is meant.
    return buttonShadowDistance;
}

QUrl Skin::GetSprite(Source source) const
{
    RequireKind(source, SourceKind::Sprite);
    return sprites.value(source);
}

// Replaces the value without raising an event. Elements already drawn keep the old colour until
// their applier runs again; the same holds for the other setters.
void Skin::SetColor(Source source, const QColor& color)
{
    RequireKind(source, SourceKind::Color);
    colors.insert(source, color);
}

void Skin::SetBool(Source source, bool on)
{
    RequireKind(source, SourceKind::Switch);
    (source == Source::ButtonShadowEnabled ? buttonShadowEnabled : panelFrameEnabled) = on;
}

void Skin::SetVector2(Source source, const QPointF& offset)
{
    RequireKind(source, SourceKind::Offset);
    buttonShadowDistance = offset;
}

void Skin::SetSprite(Source source, const QUrl& picture)
{
    RequireKind(source, SourceKind::Sprite);
    sprites.insert(source, picture);
}

// The first skin created under a name wins, and entries of destroyed skins are passed over. Null
// when no living skin has the name.
Skin* Skin::Get(SkinName name)
{
    for (Skin* skin : std::as_const(all))
        if (skin && skin->name == name)
            return skin;
    return nullptr;
}

QList<Skin*> Skin::All()
{
    QList<Skin*> skins;
    for (Skin* skin : std::as_const(all))
        if (skin)
            skins.append(skin);
    return skins;
}

// A name without a living skin, or the one already in use, leaves everything as it is and raises
// no event.
void Skin::SetCurrentSkin(SkinName name)
{
    PurgeNullsFromAll();
    Skin* skin = Get(name);
    if (!skin || skin == current)
        return;
    // Assigned before the event, so that listeners asking for Current() get the new skin.
    current = skin;
    Q_EMIT Events().OnSkinCurrentChanged();
}

void Skin::SetCurrentSkin(int index)
{
    // The count below must cover living skins only, or the index would wrap at the wrong number.
    PurgeNullsFromAll();
    const int count = int(all.size());
    // Adding the count before the second remainder brings negative numbers into range. With 11
    // skins, 13 becomes 2 (Pink) and -1 becomes 10 (HighContrast). The result is taken as a
    // SkinName value, not as a position in the list. With no skins the index passes unwrapped,
    // which avoids a division by zero, and no skin is found.
    SetCurrentSkin(SkinName(count == 0 ? index : ((index % count) + count) % count));
}

// Steps by the number of the current name and leaves the wrap to the overload for an index: with
// 11 skins, 10 goes to 11 and so to 0. The appliers are refreshed even when the skin stayed the
// same.
void Skin::SetCurrentSkinToNext(QObject* root)
{
    SetCurrentSkin(current ? int(current->name) + 1 : 0);
    if (root)
        RefreshSkinAppliersUnder(root);
}

// Collects first and applies afterwards, so writing properties cannot disturb the lists of
// children being walked. Hidden elements are left out because their appliers run when they become
// visible.
void Skin::RefreshSkinAppliersUnder(QObject* root)
{
    QSet<QObject*> seen;
    QList<SkinApplier*> appliers;
    CollectAppliers(root, seen, appliers);
    for (SkinApplier* applier : std::as_const(appliers))
        if (applier->IsElementShown())
            applier->Apply();
}

void Skin::PurgeNullsFromAll()
{
    all.removeIf([](const QPointer<Skin>& skin) { return skin.isNull(); });
}

// One object for all skins, made on first use, so a listener can connect before any skin exists.
SkinEvents& Skin::Events()
{
    static SkinEvents events;
    return events;
}

} // namespace Quibblix::Ui::Skins
