/*
 * Holds the state of an input field and signals its changes. Setters ignore an equal value, so a
 * view writing back the same text starts no signal loop, and store before they signal, so that
 * handlers read the new value.
 */
#include "ui/InputFieldElement.h"

namespace Quibblix::Ui {

InputFieldElement::InputFieldElement(const QString& name, QObject* parent) : QObject(parent)
{
    setObjectName(name);
}

void InputFieldElement::SetText(const QString& value)
{
    if (text == value)
        return;
    text = value;
    Q_EMIT textChanged();
}

void InputFieldElement::SetVisible(bool on)
{
    if (visible == on)
        return;
    visible = on;
    Q_EMIT visibleChanged();
}

void InputFieldElement::SetInteractable(bool on)
{
    if (interactable == on)
        return;
    interactable = on;
    Q_EMIT interactableChanged();
}

void InputFieldElement::SetErrorText(const QString& value)
{
    if (errorText == value)
        return;
    errorText = value;
    Q_EMIT errorTextChanged();
}

} // namespace Quibblix::Ui
