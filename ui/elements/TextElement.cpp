/*
 * Stores a text and its colour, emitting each one's signal only when that value differs.
 */
#include "ui/elements/TextElement.h"

namespace Quibblix::Ui {

void TextElement::SetText(const QString& value)
{
    if (Change(text, value))
        Q_EMIT textChanged();
}

void TextElement::SetColor(const QString& value)
{
    if (Change(color, value))
        Q_EMIT colorChanged();
}

} // namespace Quibblix::Ui
