#pragma once

#include "i18n/TranslatedText.h"
#include "ui/elements/Element.h"

namespace Quibblix::Ui {

// A button: its translated label (or a text that code sets on it) and the clicks the view
// reports. The controller connects to the signals; the view calls Click or LongClick.
class ButtonElement : public Quibblix::Ui::ControlElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Elements belong to their window's controller")
    Q_PROPERTY(Quibblix::I18n::TranslatedText* label READ Label CONSTANT)
public:
    explicit ButtonElement(const QString& name, QStringList translations = {}, QObject* parent = nullptr);

    I18n::TranslatedText* Label() { return &label; }

    Q_INVOKABLE void Click();
    Q_INVOKABLE void LongClick();

    Q_SIGNAL void clicked();
    Q_SIGNAL void longClicked();

private:
    I18n::TranslatedText label;
};

} // namespace Quibblix::Ui
