/*
 * Copies a skin's values into the hash behind the typed getters, choosing the skin's accessor by
 * the kind of each role.
 */
#include "ui/SkinRoles.h"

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

void SkinRoles::Read(const Skin& skin)
{
    bool anyChanged = false;
    for (const Source source : AllSources()) {
        QVariant value = ValueOf(skin, source);
        QVariant& held = values[int(source)];
        if (held != value) {
            held = std::move(value);
            anyChanged = true;
        }
    }
    // Sent after the loop, so that a binding that re-reads several roles never sees a mix of two
    // skins.
    if (anyChanged)
        Q_EMIT changed();
}

} // namespace Quibblix::Ui::Skins
