#include "ui/SkinPalette.h"

#include "ui/Skin.h"


namespace Quibblix::Ui::Skins {

namespace {

QVariant ValueOf(const Skin& skin, Source source)
{
    switch (KindOf(source)) {
    case SourceKind::Color: return skin.GetColor(source);
    case SourceKind::Sprite: return skin.GetSprite(source);
    case SourceKind::Switch: return skin.GetBool(source);
    case SourceKind::Offset: return skin.GetVector2(source);
    case SourceKind::None: break;
    }
    return {};
}

} // namespace

SkinPalette::SkinPalette(QObject* parent) : QObject(parent)
{
    connect(&Skin::Events(), &SkinEvents::OnSkinCurrentChanged, this, &SkinPalette::Refresh);
    Refresh();
}

void SkinPalette::Refresh()
{
    const Skin* skin = Skin::Current();
    if (!skin)
        return;
    // All at once: the map builds its type again for every key inserted on its own, which for
    // the roles of the first skin took milliseconds of the start.
    QVariantHash changed;
    for (const Source source : AllSources()) {
        const QString key = SourceName(source);
        QVariant value = ValueOf(*skin, source);
        if (roles.value(key) != value)
            changed.insert(key, std::move(value));
    }
    if (!changed.isEmpty())
        roles.insert(changed);
    const QString current = SkinNameText(skin->Name());
    if (current != name) {
        name = current;
        Q_EMIT NameChanged();
    }
}

} // namespace Quibblix::Ui::Skins
