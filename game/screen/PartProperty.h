#pragma once

namespace Quibblix::GameScreen {

// Stores a part's new value and emits its change signal, only when the value changed: the parts
// take the rules' state after every handler and frame, and an unchanged value redraws nothing.
template <typename Part, typename T>
void SetPartProperty(Part* part, T& field, const T& value, void (Part::*changed)())
{
    if (field == value)
        return;
    field = value;
    Q_EMIT(part->*changed)();
}

} // namespace Quibblix::GameScreen
