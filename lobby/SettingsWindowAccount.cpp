// The account tab: user name, e-mail and the password change in two steps.
#include "lobby/SettingsWindow.h"

#include "app/Settings.h"
#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "common/BasicValidator.h"
#include "common/Log.h"
#include "i18n/Trans.h"
#include "lobby/PasswordStrengthBar.h"
#include "net/agent/WordServiceAgent.h"
#include "net/session/ServerTooltip.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Lobby {

using Common::BasicValidator;
using Common::Responses::ErrorCodes;
using I18n::Trans;
using Root::Session;

// Without a temporary password this returns after refilling the fields, leaving the password
// folders as they stand. With one, the step depends on the old password field: already filled, it
// goes straight to the new password.
void SettingsWindow::ActivatePasswordTab()
{
    root.PlayButtonAudio();
    textChangeTemporaryPassword.SetVisible(hasTemporaryOldPassword);
    FillAccountFields();
    errors.HideAll();
    if (!hasTemporaryOldPassword)
        return;
    if (oldPasswordInputField.Text().isEmpty())
        GoToOldPasswordStep();
    else
        GoToNewPasswordStep();
}

// Overwrites both fields from the session's profile, so edits that were not saved are dropped each
// time the tab is activated.
void SettingsWindow::FillAccountFields()
{
    userNameInputField.SetText(Session::UserProfile().UserName);
    emailInputField.SetText(Session::UserProfile().Email);
}

void SettingsWindow::GoToOldPasswordStep()
{
    oldPasswordFolder.SetVisible(true);
    newPasswordFolder.SetVisible(false);
    Q_EMIT fieldFocused(&oldPasswordInputField);
}

void SettingsWindow::GoToNewPasswordStep()
{
    oldPasswordFolder.SetVisible(false);
    newPasswordFolder.SetVisible(true);
    // Masks the new password again on each entry to this step, even if the user had unmasked it
    // before.
    SetNewPasswordMasked(true);
    Q_EMIT fieldFocused(&newPasswordInputField);
}

void SettingsWindow::ButtonBeginEdit_Clicked()
{
    errors.HideAll();
    // Only an empty old password is caught here; whether it is the right one is known after the
    // server's answer to the save.
    if (oldPasswordInputField.Text().isEmpty())
        ShowErrorAndMark(errorMessageBadOldPassword, oldPasswordInputField);
    else
        GoToNewPasswordStep();
}

void SettingsWindow::ButtonCancelEdit_Clicked()
{
    errors.HideAll();
    // A new password left in the hidden field would still be read and sent by a later save, so
    // cancelling empties it.
    newPasswordInputField.SetText(QString());
    GoToOldPasswordStep();
}

void SettingsWindow::ShowErrorAndMark(I18n::TranslatedText& message, Ui::InputFieldElement& field)
{
    FormErrors::ShowAndMark(message, field);
    Q_EMIT fieldFocused(&field);
}

void SettingsWindow::ButtonSaveAccount_Clicked()
{
    // Has to come before the checks: AnyVisible below decides whether to send, and an error left
    // from an earlier try would block the save.
    errors.HideAll();
    root.PlayButtonAudio();

    // Every check marks its field, so the focus ends on the last field marked. The account's own
    // name is not checked again: the offensive-name check has grown since some names were taken,
    // and the server takes an unchanged name as no change.
    const QString userName = userNameInputField.Text();
    if (userName != Session::UserProfile().UserName && !BasicValidator::CheckUserName(userName))
        ShowErrorAndMark(errorMessageUserNameBad, userNameInputField);
    const QString email = emailInputField.Text().trimmed();
    emailInputField.SetText(email);
    // An empty address passes, and the request then carries true from email.isEmpty() beside it.
    if (!email.isEmpty() && !BasicValidator::CheckEmail(email))
        ShowErrorAndMark(errorMessageEmailBad, emailInputField);
    // Required for each save, also when only the name or the address changes.
    if (oldPasswordInputField.Text().isEmpty())
        ShowErrorAndMark(errorMessageBadOldPassword, oldPasswordInputField);
    const QString newPassword = newPasswordInputField.Text();
    if (!newPassword.isEmpty() && BasicValidator::GetPasswordStrength(newPassword) != Common::PasswordStrength::Strong)
        ShowErrorAndMark(errorMessageNewPasswordWeak, newPasswordInputField);
    if (errors.AnyVisible())
        return;

    Net::WordServiceAgent* agent = Net::WordServiceAgent::The();
    if (!agent)
        return;
    // An empty new password travels as one, which the server takes as keeping the old password.
    const Common::Requests::UpdateUserRequest request(userName, email, email.isEmpty(), std::nullopt,
                                                      oldPasswordInputField.Text(), newPassword.isNull() ? u""_s : newPassword);
    // The callback keeps copies of the name and address as sent, because the fields may hold
    // something else by the time the answer comes.
    agent->Call<Wire::Endpoints::UpdateUser>(
        Trans::Get(Trans::ServiceCall::SaveData), this, request,
        [this, guard = QPointer(this), userName, email](const Common::Responses::BaseServerResponse* response) {
            // The window may be destroyed while the call is under way; this test must stay ahead
            // of each use of a member.
            if (!guard)
                return;
            if (response && response->ErrorCode == ErrorCodes::OK) {
                Session::SetPasswordHash(QString());
                // The local profile takes the new values only after the server's OK, so a refused
                // save leaves it as it was.
                Session::EditProfileQuietly([&](Common::UserProfile& profile) {
                    profile.UserName = userName;
                    profile.Email = email;
                });
                if (App::Settings::The().SavePassword)
                    root.SaveSettings();
                if (Net::ServerTooltip* tooltip = Net::ServerTooltip::The())
                    tooltip->Show(Trans::Get(Trans::Misc::SavedSuccessfully), Net::ServerTooltip::Types::Normal, u"UpdateUser"_s);
                Close();
                return;
            }
            OnAccountRefused(response);
        },
        Session::ID());
}

// Puts the user back at the step where the refusal can be corrected. The step change comes before
// the error is shown, because both emit fieldFocused and the field in error must be the last one
// named.
void SettingsWindow::OnAccountRefused(const Common::Responses::BaseServerResponse* response)
{
    if (response && response->ErrorCode == ErrorCodes::PasswordNotStrongEnough) {
        GoToNewPasswordStep();
        ShowErrorAndMark(errorMessageNewPasswordWeak, newPasswordInputField);
        return;
    }
    GoToOldPasswordStep();
    // A null response means no answer came; it must be ruled out before the switch reads the error
    // code.
    if (!response) {
        Common::Log::Error(u"No response from server"_s);
        return;
    }
    switch (response->ErrorCode) {
    case ErrorCodes::UserNameAlreadyRegistered: ShowErrorAndMark(errorMessageUserNameExists, userNameInputField); return;
    case ErrorCodes::UserNameBad: ShowErrorAndMark(errorMessageUserNameBad, userNameInputField); return;
    case ErrorCodes::OldPasswordWrong: ShowErrorAndMark(errorMessageBadOldPassword, oldPasswordInputField); return;
    case ErrorCodes::EmailBad: ShowErrorAndMark(errorMessageEmailBad, emailInputField); return;
    // Any other code is only logged: the window stays open at the old password step with no error
    // beside a field.
    default: Common::Log::Error(Common::Responses::ErrorCodeName(response->ErrorCode)); return;
    }
}

void SettingsWindow::SetOldPasswordMasked(bool on)
{
    // Setting the same value again emits nothing; both masks share the one change signal.
    if (oldPasswordMasked == on)
        return;
    oldPasswordMasked = on;
    Q_EMIT passwordMaskChanged();
}

void SettingsWindow::SetNewPasswordMasked(bool on)
{
    if (newPasswordMasked == on)
        return;
    newPasswordMasked = on;
    Q_EMIT passwordMaskChanged();
}

// Worked out from the field's current text at each call, so no stored value has to be kept in step
// with the typing.
int SettingsWindow::NewPasswordStrength() const { return PasswordStrengthBar(newPasswordInputField.Text()); }

} // namespace Quibblix::Lobby
