#pragma once

#include "i18n/TranslatedText.h"
#include "ui/EscHandlerWindow.h"
#include "ui/elements/ButtonElement.h"
#include "ui/elements/ToggleElement.h"

#include <QList>
#include <QQmlListProperty>
#include <QtQmlIntegration/qqmlintegration.h>
#include <functional>

namespace Quibblix::Root {
class ProgramGlobal;
}

namespace Quibblix::Windows::UnknownWords {

// The confirmations a word needs before it is proposed: each language has its own, named with
// the ISO codes they belong to. "I don't care" must stay off; a submitter the server trusts ticks
// all of them at once with the trusted toggle.
class SubmitUnknownWordPopupWindow : public Quibblix::Ui::EscHandlerWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The confirmation popup belongs to the unknown-words window")
    Q_PROPERTY(QQmlListProperty<Quibblix::Ui::ToggleElement> CheckBoxFolder READ CheckBoxList CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* TextUnknownWord READ TextUnknownWord CONSTANT)
    Q_PROPERTY(double trustedLabelOpacity READ TrustedLabelOpacity NOTIFY trustedLabelOpacityChanged)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonSubmit READ ButtonSubmit CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonCancel READ ButtonCancel CONSTANT)
public:
    using SubmitAction = std::function<void(const QString& word)>;

    SubmitUnknownWordPopupWindow(Root::ProgramGlobal& root, Ui::FrameLoop& loop, QObject* parent = nullptr);

    void ShowPopup(EscHandlerWindow* caller, const QString& word, SubmitAction submit);
    // The popup needs its word: a plain show raises "ERROR-1067", a popup without one "ERROR-1068".
    void Show(EscHandlerWindow* caller) override;
    void Show(EscHandlerWindow* caller, EscHandlerWindow* newParent) override;
    void ShowPopup(EscHandlerWindow* caller) override;
    void ShowPopup(EscHandlerWindow* caller, EscHandlerWindow* newParent) override;

    // Every shown confirmation is ticked and "I don't care" is not.
    bool ConfirmationsComplete() const;
    void ButtonSubmit_Clicked();

    const QList<Ui::ToggleElement*>& Toggles() const { return toggles; }
    Ui::ToggleElement& ToggleIDontCare() { return *toggleIDontCare; }
    Ui::ToggleElement& ToggleTrustedUnknownWordSubmitter() { return *toggleTrusted; }
    I18n::TranslatedText* TextUnknownWord() { return &textUnknownWord; }
    double TrustedLabelOpacity() const { return trustedLabelOpacity; }
    Ui::ButtonElement* ButtonSubmit() { return &buttonSubmit; }
    Ui::ButtonElement* ButtonCancel() { return &buttonCancel; }
    const QString& Word() const { return word; }

Q_SIGNALS:
    void trustedLabelOpacityChanged();

private:
    QQmlListProperty<Ui::ToggleElement> CheckBoxList() { return {this, &toggles}; }
    void ResetToggles(bool on);
    void ToggleTrusted_Changed(bool on);

    Root::ProgramGlobal& root;
    QList<Ui::ToggleElement*> toggles;
    Ui::ToggleElement* toggleIDontCare = nullptr;
    Ui::ToggleElement* toggleTrusted = nullptr;
    I18n::TranslatedText textUnknownWord;
    Ui::ButtonElement buttonSubmit;
    Ui::ButtonElement buttonCancel;
    double trustedLabelOpacity = 0.5;
    QString word;
    SubmitAction submit;
};

} // namespace Quibblix::Windows::UnknownWords
