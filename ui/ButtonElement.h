#pragma once

#include "i18n/TranslatedText.h"

#include <QObject>

namespace Quibblix::Ui {

// A button of a window as its controller sees it: whether it is shown and can be pressed, its
// translated label, and the clicks the view reports. The controller connects to the signals;
// the view binds to the properties and calls Click or LongClick.
class ButtonElement : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ Visible WRITE SetVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool interactable READ Interactable WRITE SetInteractable NOTIFY interactableChanged)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* label READ Label CONSTANT)
public:
    explicit ButtonElement(const QString& name, QStringList translations = {}, QObject* parent = nullptr);

    bool Visible() const { return visible; }
    void SetVisible(bool on);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool on);
    I18n::TranslatedText* Label() { return &label; }

    // A hidden or disabled button does not react, whatever the view sends.
    Q_INVOKABLE void Click();
    Q_INVOKABLE void LongClick();

    Q_SIGNAL void clicked();
    Q_SIGNAL void longClicked();
    Q_SIGNAL void visibleChanged();
    Q_SIGNAL void interactableChanged();

private:
    bool Reacts() const { return visible && interactable; }

    bool visible = true;
    bool interactable = true;
    I18n::TranslatedText label;
};

} // namespace Quibblix::Ui
