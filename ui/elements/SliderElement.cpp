/*
 * Keeps a slider's value inside its range; only Move, the user's path, emits `moved`.
 */
#include "ui/elements/SliderElement.h"

#include <algorithm>

namespace Quibblix::Ui {

SliderElement::SliderElement(const QString& name, int minimum, int maximum, QObject* parent)
    : ControlElement(name, parent), minimum(std::min(minimum, maximum)), maximum(std::max(minimum, maximum)),
      value(this->minimum)
{
}

void SliderElement::SetValue(int wanted)
{
    if (Change(value, std::clamp(wanted, minimum, maximum)))
        Q_EMIT valueChanged();
}

void SliderElement::SetRange(int from, int to)
{
    // The single | runs both changes; with || a new minimum would leave the maximum unset.
    const bool changed = Change(minimum, std::min(from, to)) | Change(maximum, std::max(from, to));
    if (!changed)
        return;
    Q_EMIT rangeChanged();
    // Pulls the value into the new range: 8 becomes 5 when the range is now 0 to 5.
    SetValue(value);
}

void SliderElement::Move(int wanted)
{
    if (!Reacts())
        return;
    const int before = value;
    SetValue(wanted);
    if (value != before)
        Q_EMIT moved(value);
}

} // namespace Quibblix::Ui
