#pragma once

#include "i18n/TranslatedText.h"
#include "ui/elements/ButtonElement.h"
#include "ui/EscHandlerWindow.h"

#include <QList>
#include <QQmlListProperty>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>
#include <functional>

namespace Quibblix::Ui {

// A question over the window that asked it: its texts, filled with the values of the question,
// and OK and Cancel, each with the action the asker gave. Escape answers Cancel.
class DialogPopupWindow : public Quibblix::Ui::EscHandlerWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Windows are made by their controllers' owners, not by views")
    Q_PROPERTY(QQmlListProperty<Quibblix::I18n::TranslatedText> texts READ TextList CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* buttonOK READ GetButtonOK CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* buttonCancel READ GetButtonCancel CONSTANT)
public:
    using Action = std::function<void()>;

    // The dialog owns its texts and buttons; either button may be absent.
    DialogPopupWindow(FrameLoop& loop, QList<I18n::TranslatedText*> texts, ButtonElement* buttonOK, ButtonElement* buttonCancel,
                      QObject* parent = nullptr);

    QList<I18n::TranslatedText*> Texts;
    ButtonElement* const ButtonOK;
    ButtonElement* const ButtonCancel;
    Action ButtonOKAction;
    Action ButtonCancelAction;

    void ShowPopup(EscHandlerWindow* caller, Action okAction, Action cancelAction, const QVariantList& textParameters = {});
    void ShowPopup(EscHandlerWindow* caller, const QVariantList& textParameters);
    // A question needs its answers: these two forms raise "ERROR-8375" and "ERROR-8376".
    void ShowPopup(EscHandlerWindow* caller) override;
    void ShowPopup(EscHandlerWindow* caller, EscHandlerWindow* newParent) override;
    // Refused the same way, before the caller is hidden, so that the screen is never left empty.
    void Show(EscHandlerWindow* caller) override { ShowPopup(caller); }
    void Show(EscHandlerWindow* caller, EscHandlerWindow* newParent) override { ShowPopup(caller, newParent); }
    // Closing in any other way than OK is an answer of Cancel.
    void Close() override;

    void ButtonOK_Clicked();
    void ButtonCancel_Clicked();

private:
    QQmlListProperty<I18n::TranslatedText> TextList() { return {this, &Texts}; }
    ButtonElement* GetButtonOK() const { return ButtonOK; }
    ButtonElement* GetButtonCancel() const { return ButtonCancel; }
    void CloseAndRun(Action& action);
};

} // namespace Quibblix::Ui
