/*
 * Stores the visibility, announces a real change, and only then lets the subclass catch up.
 */
#include "i18n/TranslateableElement.h"

namespace Quibblix::I18n {

void TranslateableElement::SetVisible(bool value)
{
    if (visible == value)
        return;
    visible = value;
    Q_EMIT visibleChanged();
    if (visible)
        BecameVisible();
}

} // namespace Quibblix::I18n
