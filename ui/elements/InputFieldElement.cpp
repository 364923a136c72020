/*
 * Stores an input field's text and error; a view writing back the same text raises no new signal.
 */
#include "ui/elements/InputFieldElement.h"

namespace Quibblix::Ui {

void InputFieldElement::SetText(const QString& value)
{
    if (Change(text, value))
        Q_EMIT textChanged();
}

void InputFieldElement::SetErrorText(const QString& value)
{
    if (Change(errorText, value))
        Q_EMIT errorTextChanged();
}

} // namespace Quibblix::Ui
