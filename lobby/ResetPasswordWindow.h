/*
 * Declares a form that lends its elements to QML: the window owns them as members, hands out their
 * addresses through constant properties, and signals the one property that changes, the share of
 * the send lock. The lock is stored as a moment on the unscaled clock, not as a running countdown,
 * so nothing has to tick while the window is closed. Comparing that moment with the clock is
 * enough to know whether sending is allowed.
 */
#pragma once

#include "i18n/TranslatedText.h"
#include "lobby/FormErrors.h"
#include "lobby/IAmNotRobotPuzzle.h"
#include "ui/EscHandlerWindow.h"
#include "ui/elements/ButtonElement.h"
#include "ui/elements/ImageElement.h"
#include "ui/elements/InputFieldElement.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Quibblix::Root {
class ProgramGlobal;
}

namespace Quibblix::Lobby {

// Asks the server to reset the password of the account with an e-mail address, behind the
// picture puzzle; after a reset it locks itself for two minutes, also across closing and
// reopening, while a bar on the send button drains.
class ResetPasswordWindow : public Quibblix::Ui::EscHandlerWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The password-reset window is made by the scene")
    Q_PROPERTY(Quibblix::Lobby::IAmNotRobotPuzzle* Puzzle READ Puzzle CONSTANT)
    Q_PROPERTY(Quibblix::Ui::InputFieldElement* EmailInputField READ EmailInputField CONSTANT)
    Q_PROPERTY(Quibblix::Ui::InputFieldElement* IAmNotRobotSolutionInputField READ IAmNotRobotSolutionInputField CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonGetIAmNotRobotPuzzle READ ButtonGetIAmNotRobotPuzzle CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonSendEmail READ ButtonSendEmail CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonClose READ ButtonClose CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ImageElement* ButtonSendEmailProgressBar READ ButtonSendEmailProgressBar CONSTANT)
    Q_PROPERTY(double sendEmailProgress READ SendEmailProgress NOTIFY sendEmailProgressChanged)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* HeaderText READ HeaderText CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* LabelEmail READ LabelEmail CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* LabelIAmNotRobotSolution READ LabelIAmNotRobotSolution CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* TextInfoRetry READ TextInfoRetry CONSTANT)

public:
    // In seconds, like the lock moment it is measured against. With 30 seconds of the lock left,
    // the share to run is 30 / 120 = 0.25.
    static constexpr double SEND_LOCK_SEC = 120;

    // root and frameLoop are kept as references, so both have to outlive the window.
    ResetPasswordWindow(Root::ProgramGlobal& root, Ui::FrameLoop& frameLoop, QObject* parent = nullptr);

    using EscHandlerWindow::Show;
    // This override alone would hide the base's other Show overloads by name; the using
    // declaration above keeps them callable on this type.
    void Show(EscHandlerWindow* callerWindow) override;
    void Update(const Ui::Frame& frame) override;

    void ButtonGetIAmNotRobotPuzzle_Clicked();
    void ButtonSendEmail_Clicked();

    // Sending is allowed once the lock moment lies before the current unscaled time.
    bool IsButtonSendEmailEnabled() const;
    // The share of the lock still to run, 0 to 1.
    double SendEmailProgress() const { return sendEmailProgress; }

    // The accessors return the address of a member: never null, the same for the window's whole
    // life, which is what CONSTANT promises QML, and not for the receiver to delete.
    IAmNotRobotPuzzle* Puzzle() { return &puzzle; }
    Ui::InputFieldElement* EmailInputField() { return &emailInputField; }
    Ui::InputFieldElement* IAmNotRobotSolutionInputField() { return &iAmNotRobotSolutionInputField; }
    Ui::ButtonElement* ButtonGetIAmNotRobotPuzzle() { return &buttonGetIAmNotRobotPuzzle; }
    Ui::ButtonElement* ButtonSendEmail() { return &buttonSendEmail; }
    Ui::ButtonElement* ButtonClose() { return &buttonClose; }
    Ui::ImageElement* ButtonSendEmailProgressBar() { return &buttonSendEmailProgressBar; }
    I18n::TranslatedText* HeaderText() { return &headerText; }
    I18n::TranslatedText* LabelEmail() { return &labelEmail; }
    I18n::TranslatedText* LabelIAmNotRobotSolution() { return &labelIAmNotRobotSolution; }
    I18n::TranslatedText* TextInfoRetry() { return &textInfoRetry; }
    // The four error messages have no Q_PROPERTY, so QML cannot bind to them by these names.
    I18n::TranslatedText* ErrorMessageEmailBad() { return &errorMessageEmailBad; }
    I18n::TranslatedText* ErrorMessageEmailNotRegistered() { return &errorMessageEmailNotRegistered; }
    I18n::TranslatedText* ErrorMessageIAmNotRobotSolution() { return &errorMessageIAmNotRobotSolution; }
    I18n::TranslatedText* ErrorMessageIAmNotRobotBadSolution() { return &errorMessageIAmNotRobotBadSolution; }

Q_SIGNALS:
    // QML reads sendEmailProgress again only when this is emitted; a new value stored without it
    // would leave the bar where it was.
    void sendEmailProgressChanged();
    // The field to give the input focus.
    void fieldFocused(Quibblix::Ui::InputFieldElement* field);

private:
    void ResetForm();
    void ShowErrorAndMark(I18n::TranslatedText& message, Ui::InputFieldElement& field);
    void OnPasswordReset();
    double UnscaledNow() const;

    Root::ProgramGlobal& root;
    Ui::FrameLoop& frameLoop;
    // Child objects given this window as parent are members too: they are destroyed before the
    // QObject base, and each takes itself off the parent's list, so the base does not delete them
    // a second time.
    IAmNotRobotPuzzle puzzle{this};
    I18n::TranslatedText headerText;
    I18n::TranslatedText labelEmail;
    I18n::TranslatedText labelIAmNotRobotSolution;
    I18n::TranslatedText textInfoRetry;
    I18n::TranslatedText errorMessageEmailBad;
    I18n::TranslatedText errorMessageEmailNotRegistered;
    I18n::TranslatedText errorMessageIAmNotRobotSolution;
    I18n::TranslatedText errorMessageIAmNotRobotBadSolution;
    Ui::InputFieldElement emailInputField{QStringLiteral("EmailInputField"), this};
    Ui::InputFieldElement iAmNotRobotSolutionInputField{QStringLiteral("IAmNotRobotSolutionInputField"), this};
    Ui::ButtonElement buttonGetIAmNotRobotPuzzle;
    Ui::ButtonElement buttonSendEmail;
    Ui::ButtonElement buttonClose;
    Ui::ImageElement buttonSendEmailProgressBar{QStringLiteral("ButtonSendEmailProgressBar"), this};
    FormErrors errors;
    // The moment on the unscaled clock from which sending is allowed again; 0 at start.
    double buttonSendEmailEnabledAfterUnscaledTimeSec = 0;
    double sendEmailProgress = 0;
};

} // namespace Quibblix::Lobby
