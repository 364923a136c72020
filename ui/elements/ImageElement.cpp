/*
 * Stores what an image element shows and signals only a real change.
 */
#include "ui/elements/ImageElement.h"

#include <algorithm>

namespace Quibblix::Ui {

void ImageElement::SetSource(const QString& value)
{
    if (Change(source, value))
        Q_EMIT sourceChanged();
}

void ImageElement::SetColor(const QString& value)
{
    if (Change(color, value))
        Q_EMIT colorChanged();
}

void ImageElement::SetOpacity(double value)
{
    // The clamp comes before the comparison: setting 1.5 over an opacity of 1.0 signals nothing.
    if (Change(opacity, std::clamp(value, 0.0, 1.0)))
        Q_EMIT opacityChanged();
}

} // namespace Quibblix::Ui
