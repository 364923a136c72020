/*
 * Holds a switch's state and label; SetChecked serves the rules, while Toggle serves the user and
 * also emits `toggled`.
 */
#include "ui/elements/ToggleElement.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Ui {

ToggleElement::ToggleElement(const QString& name, QStringList translations, QObject* parent)
    : ControlElement(name, parent), label(std::move(translations), this)
{
    label.setObjectName(u"Label"_s);
}

void ToggleElement::SetChecked(bool on)
{
    if (Change(checked, on))
        Q_EMIT checkedChanged();
}

void ToggleElement::Toggle(bool on)
{
    if (!Reacts())
        return;
    SetChecked(on);
    // Sent even when `checked` already had this value.
    Q_EMIT toggled(on);
}

} // namespace Quibblix::Ui
