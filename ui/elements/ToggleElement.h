#pragma once

#include "i18n/TranslatedText.h"
#include "ui/elements/Element.h"

namespace Quibblix::Ui {

// An on/off switch with its translated label. The rules set `checked`; the view reports the
// user's flip with Toggle, which a hidden or disabled switch ignores, and the controller hears it
// as `toggled`.
class ToggleElement : public Quibblix::Ui::ControlElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Elements belong to their window's controller")
    Q_PROPERTY(bool checked READ Checked WRITE SetChecked NOTIFY checkedChanged)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* label READ Label CONSTANT)
public:
    explicit ToggleElement(const QString& name, QStringList translations = {}, QObject* parent = nullptr);

    bool Checked() const { return checked; }
    void SetChecked(bool on);
    I18n::TranslatedText* Label() { return &label; }

    Q_INVOKABLE void Toggle(bool on);

    Q_SIGNAL void checkedChanged();
    Q_SIGNAL void toggled(bool on);

private:
    bool checked = false;
    I18n::TranslatedText label;
};

} // namespace Quibblix::Ui
