/*
 * Keeps a button's visible and interactable flags, signalling only real changes, and passes a
 * click or long click on as a signal only while both flags are true.
 */
#include "ui/ButtonElement.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Ui {

ButtonElement::ButtonElement(const QString& name, QStringList translations, QObject* parent)
    : QObject(parent), label(std::move(translations), this)
{
    setObjectName(name);
    label.setObjectName(u"Label"_s);
}

void ButtonElement::SetVisible(bool on)
{
    if (visible == on)
        return;
    // Stored before the signal, so a handler reads the new value.
    visible = on;
    Q_EMIT visibleChanged();
}

void ButtonElement::SetInteractable(bool on)
{
    if (interactable == on)
        return;
    interactable = on;
    Q_EMIT interactableChanged();
}

void ButtonElement::Click()
{
    if (Reacts())
        Q_EMIT clicked();
}

void ButtonElement::LongClick()
{
    if (Reacts())
        Q_EMIT longClicked();
}

} // namespace Quibblix::Ui
