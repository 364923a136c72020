/*
 * Declares the registration form as an object that QML can read but not create. The elements are
 * members of the window and are handed out as pointers through constant properties, so the view
 * binds to them once and follows their own signals. The window's own signals cover what no single
 * element knows: whether the password is masked, how strong it is and which field takes the focus.
 * The order of the members matters, because it sets the order in which they are built and
 * destroyed.
 */
#pragma once

#include "i18n/TranslatedText.h"
#include "lobby/FormErrors.h"
#include "lobby/IAmNotRobotPuzzle.h"
#include "net/wire/Responses.h"
#include "ui/EscHandlerWindow.h"
#include "ui/elements/ButtonElement.h"
#include "ui/elements/InputFieldElement.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Quibblix::Root {
// The declaration is enough here, since the class keeps only a reference; the source file includes
// the full type.
class ProgramGlobal;
}

namespace Quibblix::Lobby {

// Creates an account: user name, password, an optional e-mail address and the answer to the
// picture puzzle, each checked here before the server checks them again.
class RegistrationWindow : public Quibblix::Ui::EscHandlerWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The registration window is made by the scene")
    Q_PROPERTY(bool passwordMasked READ PasswordMasked WRITE SetPasswordMasked NOTIFY passwordMaskedChanged)
    Q_PROPERTY(int passwordStrength READ PasswordStrength NOTIFY passwordStrengthChanged)
    Q_PROPERTY(Quibblix::Lobby::IAmNotRobotPuzzle* Puzzle READ Puzzle CONSTANT)

    Q_PROPERTY(Quibblix::Ui::InputFieldElement* UserNameInputField READ UserNameInputField CONSTANT)
    Q_PROPERTY(Quibblix::Ui::InputFieldElement* PasswordInputField READ PasswordInputField CONSTANT)
    Q_PROPERTY(Quibblix::Ui::InputFieldElement* EmailInputField READ EmailInputField CONSTANT)
    Q_PROPERTY(Quibblix::Ui::InputFieldElement* IAmNotRobotSolutionInputField READ IAmNotRobotSolutionInputField CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonGetIAmNotRobotPuzzle READ ButtonGetIAmNotRobotPuzzle CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonRegisterUser READ ButtonRegisterUser CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonClose READ ButtonClose CONSTANT)

    Q_PROPERTY(Quibblix::I18n::TranslatedText* HeaderText READ HeaderText CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* LabelUserName READ LabelUserName CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* LabelPassword READ LabelPassword CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* LabelEmail READ LabelEmail CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* LabelIAmNotRobotSolution READ LabelIAmNotRobotSolution CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* ErrorMessageClientVersionTooOld READ ErrorMessageClientVersionTooOld CONSTANT)

public:
    // Both references must outlive the window: root is kept and used at each click.
    RegistrationWindow(Root::ProgramGlobal& root, Ui::FrameLoop& frameLoop, QObject* parent = nullptr);

    using EscHandlerWindow::Show;
    // This override would hide the base's other Show overloads; the using line above keeps them
    // callable on this class.
    void Show(EscHandlerWindow* callerWindow) override;
    void Update(const Ui::Frame& frame) override;

    // Both handlers are connected to the buttons' clicked signals in the constructor; they are
    // public, so other code can trigger the same action.
    void ButtonGetIAmNotRobotPuzzle_Clicked();
    void ButtonRegisterUser_Clicked();

    bool PasswordMasked() const { return passwordMasked; }
    // Signals only on a real change, so a two-way binding to the property comes to rest.
    void SetPasswordMasked(bool on);
    int PasswordStrength() const;

    // The getters from here on return addresses of members: they are never null, stay the same for
    // the window's life and must not be deleted by the caller.
    IAmNotRobotPuzzle* Puzzle() { return &puzzle; }
    Ui::InputFieldElement* UserNameInputField() { return &userNameInputField; }
    Ui::InputFieldElement* PasswordInputField() { return &passwordInputField; }
    Ui::InputFieldElement* EmailInputField() { return &emailInputField; }
    Ui::InputFieldElement* IAmNotRobotSolutionInputField() { return &iAmNotRobotSolutionInputField; }
    Ui::ButtonElement* ButtonGetIAmNotRobotPuzzle() { return &buttonGetIAmNotRobotPuzzle; }
    Ui::ButtonElement* ButtonRegisterUser() { return &buttonRegisterUser; }
    Ui::ButtonElement* ButtonClose() { return &buttonClose; }
    I18n::TranslatedText* HeaderText() { return &headerText; }
    I18n::TranslatedText* LabelUserName() { return &labelUserName; }
    I18n::TranslatedText* LabelPassword() { return &labelPassword; }
    I18n::TranslatedText* LabelEmail() { return &labelEmail; }
    I18n::TranslatedText* LabelIAmNotRobotSolution() { return &labelIAmNotRobotSolution; }
    // This message and the five after it have no Q_PROPERTY above, unlike the one for an outdated
    // client: QML cannot read them from the window by property name.
    I18n::TranslatedText* ErrorMessageUserNameBad() { return &errorMessageUserNameBad; }
    I18n::TranslatedText* ErrorMessageUserNameExists() { return &errorMessageUserNameExists; }
    I18n::TranslatedText* ErrorMessagePasswordWeak() { return &errorMessagePasswordWeak; }
    I18n::TranslatedText* ErrorMessageEmailBad() { return &errorMessageEmailBad; }
    I18n::TranslatedText* ErrorMessageIAmNotRobotSolution() { return &errorMessageIAmNotRobotSolution; }
    I18n::TranslatedText* ErrorMessageIAmNotRobotBadSolution() { return &errorMessageIAmNotRobotBadSolution; }
    I18n::TranslatedText* ErrorMessageClientVersionTooOld() { return &errorMessageClientVersionTooOld; }

Q_SIGNALS:
    void passwordMaskedChanged();
    // Sent at each change of the password text, even if the strength stays the same.
    void passwordStrengthChanged();
    // The field to give the input focus.
    void fieldFocused(Quibblix::Ui::InputFieldElement* field);

private:
    // Shows the message, marks the field and asks for the focus. When several errors are shown in
    // a row, the last call decides where the focus ends.
    void ShowErrorAndMark(I18n::TranslatedText& message, Ui::InputFieldElement& field);
    // Runs only for the answer OK, whose response carries the data for the session.
    void OnRegistered(const Common::Responses::LoginResponse& response);

    Root::ProgramGlobal& root;
    IAmNotRobotPuzzle puzzle{this};
    // The texts are built empty; the constructor gives them name, parent and translations through
    // PlaceTexts. As members they are destroyed before the QObject base deletes its children, so
    // having the window as parent does not delete them twice.
    I18n::TranslatedText headerText;
    I18n::TranslatedText labelUserName;
    I18n::TranslatedText labelPassword;
    I18n::TranslatedText labelEmail;
    I18n::TranslatedText labelIAmNotRobotSolution;
    I18n::TranslatedText errorMessageUserNameBad;
    I18n::TranslatedText errorMessageUserNameExists;
    I18n::TranslatedText errorMessagePasswordWeak;
    I18n::TranslatedText errorMessageEmailBad;
    I18n::TranslatedText errorMessageIAmNotRobotSolution;
    I18n::TranslatedText errorMessageIAmNotRobotBadSolution;
    I18n::TranslatedText errorMessageClientVersionTooOld;
    Ui::InputFieldElement userNameInputField{QStringLiteral("UserNameInputField"), this};
    Ui::InputFieldElement passwordInputField{QStringLiteral("PasswordInputField"), this};
    Ui::InputFieldElement emailInputField{QStringLiteral("EmailInputField"), this};
    Ui::InputFieldElement iAmNotRobotSolutionInputField{QStringLiteral("IAmNotRobotSolutionInputField"), this};
    // The buttons need their translations at construction, so they are built in the constructor's
    // initializer list. Keep the same order there, because members are built in the order declared
    // here.
    Ui::ButtonElement buttonGetIAmNotRobotPuzzle;
    Ui::ButtonElement buttonRegisterUser;
    Ui::ButtonElement buttonClose;
    // Declared after the messages and fields it is given, so it is destroyed before them.
    FormErrors errors;
    // A password shown as typed could be read over the user's shoulder: it starts hidden.
    bool passwordMasked = true;
};

} // namespace Quibblix::Lobby
