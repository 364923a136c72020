/*
 * Runs the form that has a password reset and a mail sent to the user. A click on the send button
 * checks the puzzle answer and the address, sends the request and handles the answer in a
 * callback. Success sets a time until which sending is locked; each other outcome leaves sending
 * free for another try. That one time value drives the rest: the retry note, the progress bar, the
 * refusal of clicks and the moment a new puzzle is fetched. It lives in the window, so closing and
 * showing the form again does not end the lock.
 */
#include "lobby/ResetPasswordWindow.h"

#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "common/BasicValidator.h"
#include "common/Log.h"
#include "i18n/Trans.h"
#include "lobby/AccountFormTexts.h"
#include "lobby/PlaceTexts.h"
#include "net/agent/WordServiceAgent.h"
#include "net/session/ServerTooltip.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Quibblix::Lobby {

using Common::BasicValidator;
using Common::Responses::BaseServerResponse;
using Common::Responses::ErrorCodes;
using I18n::Trans;
using I18n::TranslatedText;

ResetPasswordWindow::ResetPasswordWindow(Root::ProgramGlobal& root, Ui::FrameLoop& frameLoop, QObject* parent)
    : EscHandlerWindow(frameLoop, parent),
      root(root),
      frameLoop(frameLoop),
      buttonGetIAmNotRobotPuzzle(u"ButtonGetIAmNotRobotPuzzle"_s, AccountFormTranslations(u"ButtonGetIAmNotRobotPuzzle"_s), this),
      buttonSendEmail(u"ButtonSendEmail"_s, AccountFormTranslations(u"ButtonSendEmail"_s), this),
      buttonClose(u"ButtonClose"_s, AccountFormTranslations(u"ButtonClose"_s), this)
{
    setObjectName(u"ResetPasswordWindow"_s);
    // The table also serves the registration form, so the header and the e-mail label have names
    // of their own here, such as "LabelResetEmail".
    PlaceTexts(this, {
        {&headerText, u"ResetPasswordHeaderText"_s},
        {&labelEmail, u"LabelResetEmail"_s},
        {&labelIAmNotRobotSolution, u"LabelIAmNotRobotSolution"_s},
        {&textInfoRetry, u"TextInfoRetry"_s},
        {&errorMessageEmailBad, u"ErrorMessageEmailBad"_s},
        {&errorMessageEmailNotRegistered, u"ErrorMessageEmailNotRegistered"_s},
        {&errorMessageIAmNotRobotSolution, u"ErrorMessageIAmNotRobotSolution"_s},
        {&errorMessageIAmNotRobotBadSolution, u"ErrorMessageIAmNotRobotBadSolution"_s},
    }, AccountFormTranslations);
    errors.Add(errorMessageEmailBad, emailInputField);
    errors.Add(errorMessageEmailNotRegistered, emailInputField);
    errors.Add(errorMessageIAmNotRobotSolution, iAmNotRobotSolutionInputField);
    errors.Add(errorMessageIAmNotRobotBadSolution, iAmNotRobotSolutionInputField);
    errors.HideAll();
    buttonSendEmailProgressBar.SetVisible(false);
    textInfoRetry.SetVisible(false);

    connect(&buttonGetIAmNotRobotPuzzle, &Ui::ButtonElement::clicked, this, &ResetPasswordWindow::ButtonGetIAmNotRobotPuzzle_Clicked);
    connect(&buttonSendEmail, &Ui::ButtonElement::clicked, this, &ResetPasswordWindow::ButtonSendEmail_Clicked);
    connect(&buttonClose, &Ui::ButtonElement::clicked, this, &ResetPasswordWindow::Close);
}

// The time of the current frame, not scaled by game speed; calls within one frame agree on whether
// the lock is over.
double ResetPasswordWindow::UnscaledNow() const { return frameLoop.Current().UnscaledTime; }

bool ResetPasswordWindow::IsButtonSendEmailEnabled() const
{
    // At or after: the clock starts at 0, where the unlocked window is to send at once.
    return buttonSendEmailEnabledAfterUnscaledTimeSec <= UnscaledNow();
}

void ResetPasswordWindow::Show(EscHandlerWindow* callerWindow)
{
    EscHandlerWindow::Show(callerWindow);
    // Comes before the request because it hides the picture and would otherwise undo what the
    // request starts.
    ResetForm();
    // While the lock lasts no puzzle is fetched; Update starts the countdown to one when it ends.
    if (IsButtonSendEmailEnabled())
        puzzle.Request();
    Q_EMIT fieldFocused(&emailInputField);
}

void ResetPasswordWindow::ResetForm()
{
    // The note shows exactly while sending is locked, so a caller that changes the lock has to do
    // it before this call.
    textInfoRetry.SetVisible(!IsButtonSendEmailEnabled());
    // Only the answer is cleared; the address stays for another try.
    iAmNotRobotSolutionInputField.SetText(QString());
    puzzle.HidePicture();
    errors.HideAll();
    Trans::RefreshTranslatedTextsUnder(this);
}

void ResetPasswordWindow::Update(const Ui::Frame& frame)
{
    EscHandlerWindow::Update(frame);
    const bool locked = !IsButtonSendEmailEnabled();
    if (locked)
        // A new puzzle follows one second after the lock ends.
        puzzle.IAmNotRobotSolutionTimeoutSec = 1;
    else
        puzzle.CountDown(frame.DeltaTime);
    buttonSendEmailProgressBar.SetVisible(locked);
    // The share of the lock still to come: 1 right after sending, 0.5 at half time, 0 at the end.
    // The clamp keeps the bar in range if the frame's time lies a little outside the lock.
    const double progress =
        locked ? std::clamp((buttonSendEmailEnabledAfterUnscaledTimeSec - frame.UnscaledTime) / SEND_LOCK_SEC, 0.0, 1.0) : 0.0;
    // Outside a lock the value stays 0, so the view is not signalled at each frame.
    if (progress != sendEmailProgress) {
        sendEmailProgress = progress;
        Q_EMIT sendEmailProgressChanged();
    }
}

void ResetPasswordWindow::ButtonGetIAmNotRobotPuzzle_Clicked()
{
    // A puzzle solved now could not be used, as sending is locked too.
    if (!IsButtonSendEmailEnabled()) {
        root.PlayErrorAudio();
        return;
    }
    puzzle.Request();
    Q_EMIT fieldFocused(&iAmNotRobotSolutionInputField);
    root.PlayButtonAudio();
}

void ResetPasswordWindow::ShowErrorAndMark(TranslatedText& message, Ui::InputFieldElement& field)
{
    FormErrors::ShowAndMark(message, field);
    Q_EMIT fieldFocused(&field);
}

void ResetPasswordWindow::ButtonSendEmail_Clicked()
{
    // The checks stop at the first failure, so one error shows at a time. The order is lock,
    // puzzle answer, address; the button sound is played only once all have passed.
    errors.HideAll();
    if (!IsButtonSendEmailEnabled()) {
        root.PlayErrorAudio();
        return;
    }
    if (!BasicValidator::CheckIAmNotRobotSolution(iAmNotRobotSolutionInputField.Text())) {
        root.PlayErrorAudio();
        ShowErrorAndMark(errorMessageIAmNotRobotSolution, iAmNotRobotSolutionInputField);
        return;
    }
    if (!BasicValidator::CheckEmail(emailInputField.Text())) {
        root.PlayErrorAudio();
        ShowErrorAndMark(errorMessageEmailBad, emailInputField);
        return;
    }
    root.PlayButtonAudio();
    Net::WordServiceAgent* agent = Net::WordServiceAgent::The();
    if (!agent)
        return;
    const Common::Requests::ResetPasswordRequest request(emailInputField.Text(), Root::Session::Language(),
                                                         iAmNotRobotSolutionInputField.Text());
    agent->Call<Wire::Endpoints::ResetPassword>(
        Trans::Get(Trans::ServiceCall::SaveData), this, request, [this, guard = QPointer(this)](const BaseServerResponse* response) {
            // The window may have been destroyed while the call was running.
            if (!guard)
                return;
            if (!response) {
                Common::Log::Error(u"No response from server"_s);
                return;
            }
            switch (response->ErrorCode) {
            case ErrorCodes::OK: OnPasswordReset(); return;
            case ErrorCodes::IAmNotRobotSolutionBad:
                // Takes down the other message for this field, which a later click may have shown
                // while the call was running.
                errorMessageIAmNotRobotSolution.SetVisible(false);
                ShowErrorAndMark(errorMessageIAmNotRobotBadSolution, iAmNotRobotSolutionInputField);
                return;
            case ErrorCodes::EmailBad: ShowErrorAndMark(errorMessageEmailBad, emailInputField); return;
            case ErrorCodes::EmailNotRegistered: ShowErrorAndMark(errorMessageEmailNotRegistered, emailInputField); return;
            // Codes without a message in this form are only logged; nothing is locked, so the user
            // can send again.
            default: Common::Log::Error(Common::Responses::ErrorCodeName(response->ErrorCode)); return;
            }
        });
}

void ResetPasswordWindow::OnPasswordReset()
{
    if (Net::ServerTooltip* tooltip = Net::ServerTooltip::The())
        tooltip->Show(Trans::Get(Trans::Misc::PasswordResetAndEmailSent), Net::ServerTooltip::Types::Normal, u"ResetPassword"_s);
    // A successful reset also empties the session's password hash; a refused one leaves it as it
    // was.
    Root::Session::SetPasswordHash(QString());
    // Must be set before ResetForm, which reads the lock to decide whether the retry note shows.
    // Sent at 100 s, the form opens again at 100 + SEND_LOCK_SEC.
    buttonSendEmailEnabledAfterUnscaledTimeSec = UnscaledNow() + SEND_LOCK_SEC;
    ResetForm();
}

} // namespace Quibblix::Lobby
