/*
 * Carries the values of a skin over to the properties of one element through Qt's meta-object
 * system, so any QObject with the right property names will do. A run starts at construction, when
 * the element becomes visible, after SetMapping or from a call from outside, and handles the
 * mappings one by one. The target decides which property is written and which getter of the skin
 * is asked; the getter then checks that the role has the matching kind. A mapping that fails is
 * logged with the element's path and the rest still run.
 */
#include "ui/SkinApplier.h"

#include "common/Error.h"
#include "common/Log.h"

#include <QMetaProperty>
#include <QQuickItem>
#include <QStringList>
#include <algorithm>
#include <stdexcept>
#include <string>

using namespace Qt::StringLiterals;

namespace Quibblix::Ui::Skins {

namespace {

struct TargetInfo {
    Target target;
    const char* name;
    const char* property;
};

constexpr TargetInfo TARGETS[] = {
    {Target::GraphicColor, "GraphicColor", "color"},
    {Target::GraphicEnabled, "GraphicEnabled", "graphicEnabled"},
    {Target::ImageSprite, "ImageSprite", "source"},
    {Target::TabInputFieldUnderlineNormalColor, "TabInputFieldUnderlineNormalColor", "underlineNormalColor"},
    {Target::TabInputFieldUnderlineHighlightedColor, "TabInputFieldUnderlineHighlightedColor", "underlineHighlightedColor"},
    {Target::TabInputFieldHelperTextColor, "TabInputFieldHelperTextColor", "helperTextColor"},
    {Target::TabInputFieldErrorColor, "TabInputFieldErrorColor", "errorColor"},
    {Target::ShadowEnabled, "ShadowEnabled", "shadowEnabled"},
    {Target::ShadowColor, "ShadowColor", "shadowColor"},
    {Target::ShadowDistance, "ShadowDistance", "shadowDistance"},
};

const TargetInfo* Find(Target target)
{
    const auto found = std::find_if(std::begin(TARGETS), std::end(TARGETS), [target](const TargetInfo& info) { return info.target == target; });
    return found == std::end(TARGETS) ? nullptr : found;
}

// Decides that GetColor is asked. A new colour target has to be added here too, or ApplyMapping
// would ask GetBool for its role and fail.
bool IsColorTarget(Target target)
{
    switch (target) {
    case Target::GraphicColor:
    case Target::TabInputFieldUnderlineNormalColor:
    case Target::TabInputFieldUnderlineHighlightedColor:
    case Target::TabInputFieldHelperTextColor:
    case Target::TabInputFieldErrorColor:
    case Target::ShadowColor: return true;
    default: return false;
    }
}

// Finds declared properties only, those of base classes included; one added at run time with
// setProperty is not found and throws.
QMetaProperty PropertyNamed(const QObject& element, const char* name)
{
    const QMetaObject* meta = element.metaObject();
    const int index = meta->indexOfProperty(name);
    if (index < 0)
        throw std::invalid_argument("the element has no property \"" + std::string(name) + '"');
    return meta->property(index);
}

// The visual parent comes first, since a delegate's place on the screen follows it; other objects
// and items without one use the object parent.
QObject* ParentOf(const QObject* element)
{
    if (const auto* item = qobject_cast<const QQuickItem*>(element); item && item->parentItem())
        return item->parentItem();
    return element->parent();
}

} // namespace

QString TargetName(Target target)
{
    const TargetInfo* info = Find(target);
    return info ? QString::fromLatin1(info->name) : QString::number(int(target));
}

// Nodes without an object name appear by class: "main", an unnamed QQuickItem and "title" give
// "main / QQuickItem / title".
QString ElementPath(const QObject* element)
{
    QStringList names;
    for (const QObject* node = element; node; node = ParentOf(node))
        names.prepend(node->objectName().isEmpty() ? QString::fromLatin1(node->metaObject()->className()) : node->objectName());
    return names.join(u" / "_s);
}

// The element must not be null: it is dereferenced at once, and it owns the applier as its parent.
SkinApplier::SkinApplier(QObject* element, QList<SkinAttributeMapping> mappings)
    : QObject(element), Mappings(std::move(mappings)), element(element)
{
    const QMetaObject* meta = element->metaObject();
    const int visible = meta->indexOfProperty("visible");
    if (visible >= 0 && meta->property(visible).hasNotifySignal()) {
        // Connected by index because the element's class is not known here. The slot is looked up
        // by its text, so renaming it means changing that string as well.
        const QMetaMethod changed = meta->property(visible).notifySignal();
        const int slot = metaObject()->indexOfMethod("OnElementVisibilityChanged()");
        QMetaObject::connect(element, changed.methodIndex(), this, slot);
    }
    // An element that is already visible sends no change signal, so it gets its first colours
    // here.
    if (IsElementShown())
        Apply();
}

bool SkinApplier::IsElementShown() const
{
    if (!element)
        return false;
    // For an item this is the effective visibility: a hidden ancestor makes it false.
    if (const auto* item = qobject_cast<const QQuickItem*>(element.data()))
        return item->isVisible();
    const QVariant visible = element->property("visible");
    return !visible.isValid() || visible.toBool();
}

void SkinApplier::OnElementVisibilityChanged()
{
    if (IsElementShown())
        Apply();
}

void SkinApplier::Apply()
{
    Apply(Skin::Current());
}

void SkinApplier::Apply(const Skin* skin)
{
    if (!skin)
        return;
    // Recorded before the check below, so it names the last skin handed over even when the applier
    // is disabled and wrote nothing.
    DebugSkin = SkinNameText(skin->Name());
    if (!enabled || !element)
        return;
    for (const SkinAttributeMapping& mapping : std::as_const(Mappings)) {
        if (mapping.source == Source::NotSet)
            continue;
        // Caught per mapping, so one bad role or missing property does not keep the others from
        // being applied.
        try {
            ApplyMapping(*skin, mapping);
        } catch (const std::exception& error) {
            Common::Log::Error(u"Skin mapping to "_s + TargetName(mapping.target) + u" failed in "_s + ElementPath(element) +
                               u": "_s + QString::fromUtf8(error.what()));
        }
    }
}

void SkinApplier::ApplyMapping(const Skin& skin, const SkinAttributeMapping& mapping)
{
    const TargetInfo* target = Find(mapping.target);
    if (!target)
        throw Common::Error(u"ERROR-1004"_s);
    const char* property = target->property;
    QVariant value;
    if (IsColorTarget(mapping.target)) {
        QColor color = skin.GetColor(mapping.source);
        // Reads the opacity the element has now: at 0.5 an opaque 0xC4009A is written as that
        // colour at 0.5.
        if (!mapping.Alpha)
            color.setAlphaF(PropertyNamed(*element, property).read(element).value<QColor>().alphaF());
        value = color;
    } else if (mapping.target == Target::ImageSprite) {
        value = skin.GetSprite(mapping.source);
    } else if (mapping.target == Target::ShadowDistance) {
        value = skin.GetVector2(mapping.source);
    } else {
        value = skin.GetBool(mapping.source);
    }
    // The write is refused when the property is read-only or cannot convert the value.
    if (!PropertyNamed(*element, property).write(element, value))
        throw std::invalid_argument("the element's property \"" + std::string(property) + "\" does not take the value");
}

// Keeps one entry per target by changing the one it finds, then applies all mappings again.
// Setting the source to NotSet stops further writes, but the property keeps its last value.
void SkinApplier::SetMapping(Target target, Source source, bool useAlpha)
{
    auto found = std::find_if(Mappings.begin(), Mappings.end(), [target](const SkinAttributeMapping& m) { return m.target == target; });
    if (found == Mappings.end())
        Mappings.append({source, target, useAlpha});
    else {
        found->source = source;
        found->Alpha = useAlpha;
    }
    Apply();
}

std::optional<SkinAttributeMapping> SkinApplier::GetMapping(Target target) const
{
    for (const SkinAttributeMapping& mapping : Mappings)
        if (mapping.target == target)
            return mapping;
    return std::nullopt;
}

} // namespace Quibblix::Ui::Skins
