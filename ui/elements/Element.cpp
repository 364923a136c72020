/*
 * Names each element, and lets a setter send its property's signal only when Change returns true.
 */
#include "ui/elements/Element.h"

namespace Quibblix::Ui {

Element::Element(const QString& name, QObject* parent) : QObject(parent)
{
    setObjectName(name);
}

void Element::SetVisible(bool on)
{
    if (Change(visible, on))
        Q_EMIT visibleChanged();
}

void ControlElement::SetInteractable(bool on)
{
    if (Change(interactable, on))
        Q_EMIT interactableChanged();
}

} // namespace Quibblix::Ui
