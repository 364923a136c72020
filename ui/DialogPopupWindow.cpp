/*
 * Puts one question with an OK and a Cancel answer. ShowPopup stores the two actions and fills the
 * texts; OK runs the first action, while Cancel or another call of Close runs the second. Both
 * paths meet in CloseAndRun, which uses up the answers, closes the window and then runs the chosen
 * action.
 */
#include "ui/DialogPopupWindow.h"

#include "common/Error.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Ui {

DialogPopupWindow::DialogPopupWindow(FrameLoop& loop, QList<I18n::TranslatedText*> texts, ButtonElement* buttonOK,
                                     ButtonElement* buttonCancel, QObject* parent)
    : EscHandlerWindow(loop, parent), Texts(std::move(texts)), ButtonOK(buttonOK), ButtonCancel(buttonCancel)
{
    for (I18n::TranslatedText* text : std::as_const(Texts))
        if (text)
            text->setParent(this);
    if (ButtonOK) {
        ButtonOK->setParent(this);
        connect(ButtonOK, &ButtonElement::clicked, this, [this] { Guarded("ButtonOK_Clicked", [this] { ButtonOK_Clicked(); }); });
    }
    if (ButtonCancel) {
        ButtonCancel->setParent(this);
        connect(ButtonCancel, &ButtonElement::clicked, this, [this] { Guarded("ButtonCancel_Clicked", [this] { ButtonCancel_Clicked(); }); });
    }
}

void DialogPopupWindow::ShowPopup(EscHandlerWindow* caller, Action okAction, Action cancelAction, const QVariantList& textParameters)
{
    // Named with its class, because this class's own form with two windows throws.
    EscHandlerWindow::ShowPopup(caller, nullptr);
    ButtonOKAction = std::move(okAction);
    ButtonCancelAction = std::move(cancelAction);
    for (I18n::TranslatedText* text : std::as_const(Texts))
        if (text)
            text->SetStringFormatParameters(textParameters);
}

void DialogPopupWindow::ShowPopup(EscHandlerWindow* caller, const QVariantList& textParameters)
{
    // Without actions, either button just closes the dialog.
    ShowPopup(caller, nullptr, nullptr, textParameters);
}

void DialogPopupWindow::ShowPopup(EscHandlerWindow*)
{
    throw Common::Error(u"ERROR-8375"_s);
}

void DialogPopupWindow::ShowPopup(EscHandlerWindow*, EscHandlerWindow*)
{
    throw Common::Error(u"ERROR-8376"_s);
}

void DialogPopupWindow::Close()
{
    CloseAndRun(ButtonCancelAction);
}

void DialogPopupWindow::ButtonOK_Clicked()
{
    CloseAndRun(ButtonOKAction);
}

void DialogPopupWindow::ButtonCancel_Clicked()
{
    Close();
}

void DialogPopupWindow::CloseAndRun(Action& action)
{
    // Both answers are used up: an action that opens this question again gives it new ones.
    Action run = std::move(action);
    // The argument is one of these two members, so it is moved out before they are cleared. A
    // second Close then finds nothing to run.
    ButtonOKAction = nullptr;
    ButtonCancelAction = nullptr;
    // Closed before the action runs, so an action that shows this dialog again is not undone. A
    // plain Close() would lead back here without end.
    EscHandlerWindow::Close();
    if (run)
        run();
}

} // namespace Quibblix::Ui
