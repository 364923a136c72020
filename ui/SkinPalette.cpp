/*
 * Keeps the palette that QML binds to in step with the current skin, once on construction and
 * again at every change event.
 */
#include "ui/SkinPalette.h"

#include "ui/Skin.h"

namespace Quibblix::Ui::Skins {

SkinPalette::SkinPalette(QObject* parent) : QObject(parent)
{
    connect(&Skin::Events(), &SkinEvents::OnSkinCurrentChanged, this, &SkinPalette::Refresh);
    Refresh();
}

void SkinPalette::Refresh()
{
    const Skin* skin = Skin::Current();
    // Without a current skin the last values and name stay.
    if (!skin)
        return;
    roles.Read(*skin);
    const QString current = SkinNameText(skin->Name());
    if (current != name) {
        name = current;
        Q_EMIT NameChanged();
    }
}

} // namespace Quibblix::Ui::Skins
