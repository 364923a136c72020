/*
 * Runs the form that creates an account, from the empty fields to the signed-in main menu. Show
 * clears the form and asks for a puzzle, and Update counts that puzzle down with each frame. A
 * click on the register button checks the fields here and, if no error is visible, sends the
 * request; the answer arrives later in a callback. That callback either marks the field the server
 * refused or passes the login response to OnRegistered, which refreshes the session before it
 * opens the next windows.
 */
#include "lobby/RegistrationWindow.h"

#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "common/BasicValidator.h"
#include "common/Log.h"
#include "i18n/Trans.h"
#include "lobby/AccountFormTexts.h"
#include "lobby/AccountPopups.h"
#include "lobby/LoginWindowTexts.h"
#include "lobby/PasswordStrengthBar.h"
#include "lobby/PlaceTexts.h"
#include "net/agent/WordServiceAgent.h"
#include "platform/DeviceInfo.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Lobby {

using Common::BasicValidator;
using Common::Responses::ErrorCodes;
using Common::Responses::LoginResponse;
using I18n::Trans;
using I18n::TranslatedText;
using Root::Session;

RegistrationWindow::RegistrationWindow(Root::ProgramGlobal& root, Ui::FrameLoop& frameLoop, QObject* parent)
    : EscHandlerWindow(frameLoop, parent),
      root(root),
      buttonGetIAmNotRobotPuzzle(u"ButtonGetIAmNotRobotPuzzle"_s, AccountFormTranslations(u"ButtonGetIAmNotRobotPuzzle"_s), this),
      buttonRegisterUser(u"ButtonRegisterUser"_s, AccountFormTranslations(u"ButtonRegisterUser"_s), this),
      buttonClose(u"ButtonClose"_s, AccountFormTranslations(u"ButtonClose"_s), this)
{
    setObjectName(u"RegistrationWindow"_s);
    // The names are keys of the account form table, not member names: the header is found under
    // "RegistrationHeaderText". A misspelt name fails only at run time.
    PlaceTexts(this, {
        {&headerText, u"RegistrationHeaderText"_s},
        {&labelEmail, u"LabelEmail"_s},
        {&labelIAmNotRobotSolution, u"LabelIAmNotRobotSolution"_s},
        {&errorMessageUserNameBad, u"ErrorMessageUserNameBad"_s},
        {&errorMessageUserNameExists, u"ErrorMessageUserNameExists"_s},
        {&errorMessagePasswordWeak, u"ErrorMessagePasswordWeak"_s},
        {&errorMessageEmailBad, u"ErrorMessageEmailBad"_s},
        {&errorMessageIAmNotRobotSolution, u"ErrorMessageIAmNotRobotSolution"_s},
        {&errorMessageIAmNotRobotBadSolution, u"ErrorMessageIAmNotRobotBadSolution"_s},
    }, AccountFormTranslations);
    // These three texts come from the login window's table, so they need its lookup function and a
    // call of their own.
    PlaceTexts(this, {{&labelUserName, u"LabelUserName"_s}, {&labelPassword, u"LabelPassword"_s},
                      {&errorMessageClientVersionTooOld, u"ErrorMessageClientVersionTooOld"_s}}, LoginWindowTranslations);
    errorMessageClientVersionTooOld.SetStringFormatParameters({root.AppUrlCurrent()});

    // Each message is registered with the field it is about. A message left out here would not be
    // reached by HideAll or AnyVisible, and so could neither be cleared nor stop a request.
    errors.Add(errorMessageUserNameBad, userNameInputField);
    errors.Add(errorMessageUserNameExists, userNameInputField);
    errors.Add(errorMessagePasswordWeak, passwordInputField);
    errors.Add(errorMessageEmailBad, emailInputField);
    errors.Add(errorMessageIAmNotRobotSolution, iAmNotRobotSolutionInputField);
    errors.Add(errorMessageIAmNotRobotBadSolution, iAmNotRobotSolutionInputField);
    // An outdated client is no fault of one field, so this message has none.
    errors.Add(errorMessageClientVersionTooOld);
    errors.HideAll();

    connect(&buttonGetIAmNotRobotPuzzle, &Ui::ButtonElement::clicked, this, &RegistrationWindow::ButtonGetIAmNotRobotPuzzle_Clicked);
    connect(&buttonRegisterUser, &Ui::ButtonElement::clicked, this, &RegistrationWindow::ButtonRegisterUser_Clicked);
    connect(&buttonClose, &Ui::ButtonElement::clicked, this, &RegistrationWindow::Close);
    // The strength is computed from the password text, so each edit of the text has to announce
    // it.
    connect(&passwordInputField, &Ui::InputFieldElement::textChanged, this, &RegistrationWindow::passwordStrengthChanged);
}

void RegistrationWindow::Show(EscHandlerWindow* callerWindow)
{
    EscHandlerWindow::Show(callerWindow);
    // The window object is used again for each visit, and the language may have changed since the
    // last one.
    Trans::RefreshTranslatedTextsUnder(this);
    userNameInputField.SetText(QString());
    passwordInputField.SetText(QString());
    emailInputField.SetText(QString());
    iAmNotRobotSolutionInputField.SetText(QString());
    // A password made visible during the last visit must not stay so for the next.
    SetPasswordMasked(true);
    puzzle.Request();
    errors.HideAll();
    Q_EMIT fieldFocused(&userNameInputField);
}

void RegistrationWindow::Update(const Ui::Frame& frame)
{
    EscHandlerWindow::Update(frame);
    puzzle.CountDown(frame.DeltaTime);
}

void RegistrationWindow::ButtonGetIAmNotRobotPuzzle_Clicked()
{
    puzzle.Request();
    // An answer typed for the picture before does not fit the new one.
    iAmNotRobotSolutionInputField.SetText(QString());
    Q_EMIT fieldFocused(&iAmNotRobotSolutionInputField);
    root.PlayButtonAudio();
}

void RegistrationWindow::ShowErrorAndMark(TranslatedText& message, Ui::InputFieldElement& field)
{
    FormErrors::ShowAndMark(message, field);
    Q_EMIT fieldFocused(&field);
}

void RegistrationWindow::ButtonRegisterUser_Clicked()
{
    // Must come before the checks: AnyVisible below would otherwise still see the errors of the
    // last attempt and block the request.
    errors.HideAll();
    root.PlayButtonAudio();

    // Every check marks its field; the focus ends on the highest field marked, the last checked.
    if (!BasicValidator::CheckIAmNotRobotSolution(iAmNotRobotSolutionInputField.Text()))
        ShowErrorAndMark(errorMessageIAmNotRobotSolution, iAmNotRobotSolutionInputField);
    // Medium is refused as well as weak; the strength bar must reach its top level.
    if (BasicValidator::GetPasswordStrength(passwordInputField.Text()) != Common::PasswordStrength::Strong)
        ShowErrorAndMark(errorMessagePasswordWeak, passwordInputField);
    // The trimmed address is written back, so the field shows what is sent. Spaces alone become an
    // empty address, which is allowed and skips the check; the user name is checked and sent as
    // typed.
    const QString email = emailInputField.Text().trimmed();
    emailInputField.SetText(email);
    if (!email.isEmpty() && !BasicValidator::CheckEmail(email))
        ShowErrorAndMark(errorMessageEmailBad, emailInputField);
    if (!BasicValidator::CheckUserName(userNameInputField.Text()))
        ShowErrorAndMark(errorMessageUserNameBad, userNameInputField);
    if (errors.AnyVisible())
        return;

    const Common::Requests::RegisterUserRequest request(userNameInputField.Text(), passwordInputField.Text(), email,
                                                        Session::Language(), root.ClientOS(),
                                                        Platform::DeviceInfo::AppVersion(), iAmNotRobotSolutionInputField.Text());
    Net::WordServiceAgent* agent = Net::WordServiceAgent::The();
    if (!agent)
        return;
    // The window may be gone when the answer arrives, so the callback looks at the guard before it
    // touches a member. A null response means that no answer came; it is logged and the form stays
    // as it is.
    agent->Call<Wire::Endpoints::RegisterUser>(
        Trans::Get(Trans::ServiceCall::RegisterUser), this, request, [this, guard = QPointer(this)](const LoginResponse* response) {
            if (!guard)
                return;
            if (!response) {
                Common::Log::Error(u"No response from server"_s);
                return;
            }
            switch (response->ErrorCode) {
            case ErrorCodes::OK: OnRegistered(*response); return;
            case ErrorCodes::ClientVersionTooOld: errorMessageClientVersionTooOld.SetVisible(true); return;
            case ErrorCodes::IAmNotRobotSolutionBad:
                // Both puzzle messages belong to the same field; a click made while the call was
                // running may have put up the other one.
                errorMessageIAmNotRobotSolution.SetVisible(false);
                ShowErrorAndMark(errorMessageIAmNotRobotBadSolution, iAmNotRobotSolutionInputField);
                return;
            // This is known only to the server. The codes below repeat checks made here, for the
            // case that the server judges more strictly.
            case ErrorCodes::UserNameAlreadyRegistered: ShowErrorAndMark(errorMessageUserNameExists, userNameInputField); return;
            case ErrorCodes::UserNameBad: ShowErrorAndMark(errorMessageUserNameBad, userNameInputField); return;
            case ErrorCodes::PasswordNotStrongEnough: ShowErrorAndMark(errorMessagePasswordWeak, passwordInputField); return;
            case ErrorCodes::EmailBad: ShowErrorAndMark(errorMessageEmailBad, emailInputField); return;
            // Other codes have no text in this form and are only logged by name.
            default: Common::Log::Error(Common::Responses::ErrorCodeName(response->ErrorCode)); return;
            }
        });
}

void RegistrationWindow::OnRegistered(const LoginResponse& response)
{
    // The session must hold the new account before the main menu opens.
    Session::RefreshFrom(response);
    Ui::EscHandlerWindow* mainMenu = root.Configured.MainMenu;
    if (mainMenu)
        mainMenu->Show(this, root.Configured.LoginWindow);
    // The symbol popup opens after the main menu, so that it ends up on top. It is opened even
    // when no main menu is configured, and then gets a null one.
    if (AccountPopups* account = AccountPopups::Of(root))
        account->ShowPopupSymbol(this, mainMenu);
}

void RegistrationWindow::SetPasswordMasked(bool on)
{
    if (passwordMasked == on)
        return;
    passwordMasked = on;
    Q_EMIT passwordMaskedChanged();
}

// Worked out at each read and not stored: -1 for an empty field, else 0 to 2.
int RegistrationWindow::PasswordStrength() const { return PasswordStrengthBar(passwordInputField.Text()); }

} // namespace Quibblix::Lobby
