/*
 * Turns the current language into an index and the index into a picture. Refresh, a new sprite
 * list and becoming visible all end in Redraw, where the picture changes.
 */
#include "i18n/TranslatedSpriteSelector.h"

#include "i18n/Trans.h"

namespace Quibblix::I18n {

void TranslatedSpriteSelector::Refresh()
{
    const int language = static_cast<int>(Trans::CurrentLanguage());
    if (index != language) {
        index = language;
        Q_EMIT indexChanged();
    }
    Redraw();
}

void TranslatedSpriteSelector::SetSpriteList(const QStringList& sprites)
{
    if (spriteList == sprites)
        return;
    spriteList = sprites;
    Q_EMIT spriteListChanged();
    Redraw();
}

void TranslatedSpriteSelector::Redraw()
{
    // A hidden element keeps its old picture until it is shown again.
    if (!Visible())
        return;
    const bool hasPicture = index >= 0 && index < spriteList.size();
    const QString picture = hasPicture ? spriteList[index] : QString();
    // Both values are compared because a listed picture may itself be an empty string, which the
    // source alone cannot tell from a missing one.
    if (picture == source && hasPicture == imageVisible)
        return;
    source = picture;
    imageVisible = hasPicture;
    Q_EMIT pictureChanged();
}

} // namespace Quibblix::I18n
