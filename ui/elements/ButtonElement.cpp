/*
 * Names the button's label and turns the view's click calls into signals, sent only while Reacts()
 * returns true.
 */
#include "ui/elements/ButtonElement.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Ui {

ButtonElement::ButtonElement(const QString& name, QStringList translations, QObject* parent)
    : ControlElement(name, parent), label(std::move(translations), this)
{
    label.setObjectName(u"Label"_s);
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
