/*
 * Runs the login screen, from the typed name and password to the main menu and the popups that may
 * follow it. Show and ReShow reset the controls and ask for the server info, whose answer fills in
 * the user counts and reveals the store link when a newer version exists. A login checks the
 * fields, sends the request, repeats it while no answer comes, and then either marks a field or
 * refreshes the session and opens the menu. The window also starts offline games, switches to a
 * test server and asks before quitting by Escape.
 */
#include "lobby/LoginWindow.h"

#include "app/Settings.h"
#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "common/Error.h"
#include "common/Log.h"
#include "common/UserSymbolInfo.h"
#include "common/VersionText.h"
#include "i18n/Trans.h"
#include "lobby/AccountPopups.h"
#include "lobby/LoginWindowTexts.h"
#include "lobby/MainMenu.h"
#include "lobby/PlaceTexts.h"
#include "net/agent/ServerInfoRefresh.h"
#include "net/agent/WordServiceAgent.h"
#include "net/session/ServerInfo.h"
#include "platform/DeviceInfo.h"
#include "platform/UrlOpener.h"
#include "ui/Skin.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Lobby {

using App::Settings;
using I18n::Trans;
using I18n::TranslatedText;
using Root::ProgramGlobal;
using Root::Session;
using Common::Requests::LoginRequest;
using Common::Responses::ErrorCodes;
using Common::Responses::LoginResponse;

namespace {

// The window keeps this popup to tell it apart in ReShow, where closing it must not reset the
// fields.
Ui::DialogPopupWindow* MakeQuitGamePopupWindow(Ui::FrameLoop& loop, QObject* parent)
{
    auto* question = new TranslatedText(LoginWindowTranslations(u"QuitGameQuestion"_s));
    auto* yes = new Ui::ButtonElement(u"ButtonYes"_s, LoginWindowTranslations(u"QuitGameYes"_s));
    auto* no = new Ui::ButtonElement(u"ButtonNo"_s, LoginWindowTranslations(u"QuitGameNo"_s));
    auto* popup = new Ui::DialogPopupWindow(loop, {question}, yes, no, parent);
    popup->setObjectName(u"QuitGamePopupWindow"_s);
    return popup;
}

} // namespace

LoginWindow::LoginWindow(ProgramGlobal& root, Ui::FrameLoop& frameLoop, QObject* parent)
    : EscHandlerWindow(frameLoop, parent),
      root(root),
      quitGamePopupWindow(MakeQuitGamePopupWindow(frameLoop, this)),
      buttonLogin(u"ButtonLogin"_s, LoginWindowTranslations(u"ButtonLogin"_s), this),
      buttonRegister(u"ButtonRegister"_s, LoginWindowTranslations(u"ButtonRegister"_s), this),
      buttonResetPassword(u"ButtonResetPassword"_s, LoginWindowTranslations(u"ButtonResetPassword"_s), this),
      buttonOfflineGame(u"ButtonOfflineGame"_s, LoginWindowTranslations(u"ButtonOfflineGame"_s), this),
      buttonLanguage(u"ButtonLanguage"_s, LoginWindowTranslations(u"ButtonLanguage"_s), this),
      buttonQuitGame(u"ButtonQuitGame"_s, LoginWindowTranslations(u"ButtonQuitGame"_s), this)
{
    setObjectName(u"LoginWindow"_s);
    PlaceTexts(this, {
        {&headerText, u"HeaderText"_s},
        {&serverInfoText, u"ServerInfoText"_s},
        {&textVersion, u"TextVersion"_s},
        {&textLinkPlayStoreEffect, u"TextLinkPlayStoreEffect"_s},
        {&textWarningTestServer, u"TextWarningTestServer"_s},
        {&errorMessageUserDoesNotExists, u"ErrorMessageUserDoesNotExists"_s},
        {&errorMessagePasswordWrong, u"ErrorMessagePasswordWrong"_s},
        {&errorMessageClientVersionTooOld, u"ErrorMessageClientVersionTooOld"_s},
        {&labelUserName, u"LabelUserName"_s},
        {&labelPassword, u"LabelPassword"_s},
        {&labelSavePassword, u"LabelSavePassword"_s},
        {&textDictionaryLoading, u"TextDictionaryLoading"_s},
        {&textDictionaryFailed, u"TextDictionaryFailed"_s},
        {&errorMessageTestServerUrl, u"ErrorMessageTestServerUrl"_s},
    }, LoginWindowTranslations);

    // The first window stays the registered one; a second is logged but still built. The
    // destructor clears the pointer only for the registered window, so destroying a second one
    // leaves the first in place.
    if (the)
        Common::Log::Error(u"Multiple LoginWindow!"_s);
    else
        the = this;

    connect(&Net::ServerInfo::Events(), &Net::ServerInfoEvents::OnRefreshed, this, &LoginWindow::On_ServerInfo_Refreshed);
    // A hidden window ignores the refresh, as Show sets its fields anew. A visible one keeps what
    // the user has typed.
    connect(&Session::Events(), &Root::SessionEvents::OnRefreshed, this, [this] {
        if (!Visible())
            return;
        RequestServerInfo();
        ResetUI(true);
    });
    // The typed texts are stored before the language changes and put back afterwards, so the two
    // handlers work as a pair.
    connect(&ProgramGlobal::LanguageEvents(), &Root::LanguageChangeEvents::BeforeLanguageChanged, this, [this] {
        languageChangeOldUserName = userNameInputField.Text();
        languageChangeOldPassword = passwordInputField.Text();
    });
    connect(&ProgramGlobal::LanguageEvents(), &Root::LanguageChangeEvents::AfterLanguageChanged, this, [this] {
        userNameInputField.SetText(languageChangeOldUserName);
        passwordInputField.SetText(languageChangeOldPassword);
        // The counts shown are those of one language, so they are hidden after a change until new
        // server info arrives.
        serverInfoText.SetVisible(false);
    });
    connect(&root, &ProgramGlobal::CurrentDictionaryStateChanged, this, &LoginWindow::OnDictionaryStateChanged);
    connect(&buttonLogin, &Ui::ButtonElement::clicked, this, &LoginWindow::ButtonLogin_Clicked);
    connect(&buttonRegister, &Ui::ButtonElement::clicked, this, &LoginWindow::ButtonRegister_Clicked);
    connect(&buttonResetPassword, &Ui::ButtonElement::clicked, this, &LoginWindow::ButtonResetPassword_Clicked);
    connect(&buttonOfflineGame, &Ui::ButtonElement::clicked, this, &LoginWindow::ButtonOfflineGame_Clicked);
    connect(&buttonLanguage, &Ui::ButtonElement::clicked, this, &LoginWindow::ButtonLanguage_Clicked);
    connect(&buttonQuitGame, &Ui::ButtonElement::clicked, this, &LoginWindow::Close);
    // TestServerMode compares the server setting with this field, so the field must hold its
    // address before the mode is first asked for.
    testServerUrlInputField.SetText(TEST_SERVER_URL);
    testServerUrlInputField.SetVisible(false);

    textVersion.SetStringFormatParameters({Platform::DeviceInfo::AppVersion()});
    textLinkPlayStoreEffect.SetStringFormatParameters({root.AppUrlCurrent()});
    errorMessageClientVersionTooOld.SetStringFormatParameters({root.AppUrlCurrent()});
    serverInfoText.SetVisible(false);
    textWarningTestServer.SetVisible(false);
}

LoginWindow::~LoginWindow()
{
    if (the == this)
        the = nullptr;
}

void LoginWindow::Show(EscHandlerWindow* callerWindow)
{
    EscHandlerWindow::Show(callerWindow);
    // The reset hides the store link, and the answer to the request below shows it again if it is
    // still due.
    ResetUI(false);
    RequestServerInfo();
}

void LoginWindow::ReShow(EscHandlerWindow* closedChild)
{
    EscHandlerWindow::ReShow(closedChild);
    // The question before quitting is part of this window: its answer changes nothing here.
    if (closedChild == quitGamePopupWindow)
        return;
    ResetUI(true);
    // The language popup's answer is followed by its own server info.
    const Ui::EscHandlerWindow* languagePopup = root.Configured.LanguagePopupWindow;
    // The null test comes first so that, without a language popup, the info is requested whichever
    // window closed.
    if (!languagePopup || closedChild != languagePopup)
        RequestServerInfo();
}

void LoginWindow::RequestServerInfo()
{
    // Old counts are hidden at once. If no answer comes they stay hidden rather than look current.
    serverInfoText.SetVisible(false);
    if (Net::WordServiceAgent* agent = Net::WordServiceAgent::The())
        Net::RefreshServerInfoFromServer(*agent, root.ClientOS());
}

void LoginWindow::On_ServerInfo_Refreshed()
{
    const Net::ServerInfoValues& info = Net::ServerInfo::Values();
    serverInfoText.SetStringFormatParameters({info.LanguageUserOnlineCount, info.LanguageUserRegisteredCount});
    serverInfoText.SetVisible(true);
    // The installed version is the first argument and the server's latest the second; swapped, the
    // link would be offered to those who are ahead.
    const bool newerExists = Common::VersionText::IsOlder(Platform::DeviceInfo::AppVersion(), info.ClientVersionLatest);
    textLinkPlayStoreEffect.SetVisible(newerExists);
    SetStoreLinkGlowing(newerExists);
}

void LoginWindow::SetStoreLinkGlowing(bool on)
{
    // A pending delay is cancelled even when the state does not change, so this stands before the
    // early return. Otherwise a reset shortly after a version error would be followed by a glow.
    storeLinkGlowDelaySec = 0;
    if (storeLinkGlowing == on)
        return;
    storeLinkGlowing = on;
    Q_EMIT storeLinkGlowingChanged();
}

void LoginWindow::ResetUI(bool preserveTypedTexts)
{
    RefreshTexts();
    // The login screen uses skin 0; the user's own skin is set in OnLoggedIn.
    Ui::Skins::Skin::SetCurrentSkin(0);
    if (!preserveTypedTexts) {
        userNameInputField.SetText(Session::UserName());
        // Only a hash of a saved password is at hand, so a dummy text fills the field in its
        // place. ButtonLogin_Clicked recognises the dummy and sends the hash. Without the setting
        // or without a hash, the field is left empty.
        passwordInputField.SetText(Settings::The().SavePassword && !Session::PasswordHash().isEmpty() ? DUMMY_PASSWORD : QString());
    }
    // A password that was made readable is masked again whenever the window is reset.
    SetPasswordMasked(true);
    HideAllErrorMessages();
    textLinkPlayStoreEffect.SetVisible(false);
    SetStoreLinkGlowing(false);
    quitGamePopupWindow->Hide();
    ShowTestServerMode();
    // These values are read from the settings and the root, which can change elsewhere, so the
    // views are told to read them again even if nothing changed here.
    Q_EMIT savePasswordChanged();
    Q_EMIT debugModeChanged();
}

void LoginWindow::ShowTestServerMode()
{
    textWarningTestServer.SetVisible(TestServerMode());
    testServerUrlInputField.SetVisible(TestServerMode());
    Q_EMIT testServerModeChanged();
}

void LoginWindow::RefreshTexts()
{
    headerText.SetStringFormatParameters({AppName()});
    // The language name is itself a translated text, so it is fetched anew at each refresh.
    buttonLanguage.Label()->SetStringFormatParameters({Trans::Get(Trans::Misc::LanguageName)});
    Trans::RefreshTranslatedTextsUnder(this);
    Q_EMIT textsChanged();
}

void LoginWindow::HideAllErrorMessages()
{
    errorMessageUserDoesNotExists.SetVisible(false);
    errorMessagePasswordWrong.SetVisible(false);
    errorMessageClientVersionTooOld.SetVisible(false);
    errorMessageTestServerUrl.SetVisible(false);
    userNameInputField.SetErrorText(QString());
    passwordInputField.SetErrorText(QString());
    testServerUrlInputField.SetErrorText(QString());
}

void LoginWindow::ShowErrorAndMark(TranslatedText& message, Ui::InputFieldElement& field)
{
    message.SetVisible(true);
    // The field gets the text of the message just shown, so the two read alike in the current
    // language.
    field.SetErrorText(message.Text());
    Q_EMIT fieldMarked(&field);
}

void LoginWindow::ButtonLogin_Clicked()
{
    // This must come first: the visible messages serve below as the result of the checks, and one
    // left from an earlier attempt would block this login.
    HideAllErrorMessages();
    root.PlayButtonAudio();
    if (userNameInputField.Text().isEmpty())
        ShowErrorAndMark(errorMessageUserDoesNotExists, userNameInputField);
    // Both fields are checked before returning, so a user who left both empty sees both marked at
    // once.
    if (passwordInputField.Text().isEmpty())
        ShowErrorAndMark(errorMessagePasswordWrong, passwordInputField);
    if (errorMessageUserDoesNotExists.Visible() || errorMessagePasswordWrong.Visible())
        return;

    // The password field holds either typed text or the dummy for a stored password. The request
    // carries the password or the hash accordingly, and the other one is empty.
    const bool useStoredHash = passwordInputField.Text() == DUMMY_PASSWORD;
    try {
        const LoginRequest request(userNameInputField.Text(), useStoredHash ? QString() : passwordInputField.Text(),
                                   useStoredHash ? Session::PasswordHash() : QString(), Session::Language(), root.ClientOS(),
                                   Platform::DeviceInfo::AppVersion());
        TryToCallLogin(request, LOGIN_ATTEMPTS);
    } catch (const Common::Error& error) {
        Common::Log::Error(error.Message());
    }
}

// Each missing answer leads to one more call with one attempt fewer. Started with 3, calls go out
// with 3, 2 and 1 left, and the step to 0 ends the chain. An answer with an error code is not
// repeated, since the server has decided.
void LoginWindow::TryToCallLogin(const LoginRequest& request, int attemptsLeft)
{
    if (attemptsLeft <= 0)
        return;
    Net::WordServiceAgent* agent = Net::WordServiceAgent::The();
    if (!agent)
        return;
    agent->Call<Wire::Endpoints::Login>(
        Trans::Get(Trans::ServiceCall::Login), this, request,
        [this, guard = QPointer(this), request, attemptsLeft](const LoginResponse* response) {
            if (!guard)
                return;
            if (!response) {
                const int left = attemptsLeft - 1;
                Common::Log::Error(u"No response from server. Trying again %1 times..."_s.arg(left));
                TryToCallLogin(request, left);
                return;
            }
            switch (response->ErrorCode) {
            case ErrorCodes::OK: OnLoggedIn(*response, request.Password); return;
            case ErrorCodes::AccessDenied: ShowErrorAndMark(errorMessagePasswordWrong, passwordInputField); return;
            case ErrorCodes::UserNotExists: ShowErrorAndMark(errorMessageUserDoesNotExists, userNameInputField); return;
            case ErrorCodes::ClientVersionTooOld:
                errorMessageClientVersionTooOld.SetVisible(true);
                // The message appears at once, while the store link starts to glow only after this
                // delay, which Update counts down.
                storeLinkGlowDelaySec = STORE_LINK_GLOW_DELAY_SEC;
                return;
            default: Common::Log::Error(Common::Responses::ErrorCodeName(response->ErrorCode)); return;
            }
        });
}

void LoginWindow::OnLoggedIn(const LoginResponse& response, const QString& sentPassword)
{
    // The session is refreshed first, as the steps below read the profile from it and the settings
    // are saved with the new state.
    Session::RefreshFrom(response);
    root.SaveSettings();
    // Without the setting, the typed password does not stay in the field behind the menu.
    if (!Settings::The().SavePassword)
        passwordInputField.SetText(QString());
    Ui::Skins::Skin::SetCurrentSkin(Settings::The().SkinIndex);

    Ui::EscHandlerWindow* mainMenu = root.Configured.MainMenu;
    // The menu is shown before any popup, because the popups are laid over it.
    if (mainMenu)
        mainMenu->Show(this);
    AccountPopups* account = AccountPopups::Of(root);
    const Common::UserProfile& profile = Session::UserProfile();
    // A required password change comes before everything else, so the about window and the choice
    // of a symbol are left out of this login. The password passed on is empty when the login used
    // the stored hash.
    if (profile.PasswordMustChange()) {
        if (account)
            account->ShowPopupPassword(this, mainMenu, sentPassword);
        return;
    }
    // The default symbol counts as none chosen yet. A user with another symbol is done here and
    // sees just the menu.
    if (profile.SymbolInfo().Symbol() != Common::UserSymbolInfo::DEFAULT_SYMBOL_CHAR)
        return;
    // Each window goes over the one shown last, so that each Escape closes the window on top and
    // the one under it listens again: the menu may have opened the news over itself, the about
    // window goes over them, and the choice of a symbol over that.
    Ui::EscHandlerWindow* top = mainMenu;
    if (Ui::EscHandlerWindow* about = root.Configured.AboutWindow; about && mainMenu) {
        // The root holds the menu as a general window, so a cast is needed to ask for its popup.
        // If the cast fails or no popup is open, the about window goes over the menu itself.
        const auto* menu = qobject_cast<const MainMenu*>(mainMenu);
        Ui::EscHandlerWindow* shownPopup = menu ? menu->ShownPopup() : nullptr;
        about->ShowPopup(shownPopup ? shownPopup : mainMenu);
        top = about;
    }
    if (account)
        account->ShowPopupSymbol(this, top);
}

void LoginWindow::SavePasswordToggle_ValueChanged(bool on)
{
    root.PlayButtonAudio();
    Settings::The().SavePassword = on;
    Q_EMIT savePasswordChanged();
}

void LoginWindow::ButtonRegister_Clicked()
{
    root.PlayButtonAudio();
    if (Ui::EscHandlerWindow* registration = root.Configured.RegistrationWindow)
        registration->Show(this);
}

void LoginWindow::ButtonResetPassword_Clicked()
{
    root.PlayButtonAudio();
    // The stored hash is dropped at the click, whether or not the reset is completed. Until a new
    // one is stored, Show leaves the password field empty.
    Session::SetPasswordHash(QString());
    if (Ui::EscHandlerWindow* reset = root.Configured.ResetPasswordWindow)
        reset->Show(this);
}

void LoginWindow::ButtonOfflineGame_Clicked()
{
    root.PlayButtonAudio();
    switch (root.CurrentDictionaryState()) {
    case ProgramGlobal::DictionaryStates::Ready: Q_EMIT OfflineGameRequested(); return;
    case ProgramGlobal::DictionaryStates::Loading:
        // The click is remembered while the dictionary loads, and OnDictionaryStateChanged starts
        // the game once it is ready. In the failed and none states nothing is remembered and just
        // the notice is updated.
        waitingForDictionary = true;
        Q_EMIT dictionaryNoticeChanged();
        return;
    case ProgramGlobal::DictionaryStates::Failed:
    case ProgramGlobal::DictionaryStates::None: Q_EMIT dictionaryNoticeChanged(); return;
    }
}

void LoginWindow::OnDictionaryStateChanged()
{
    // The old value is taken before the flag is overwritten, as it decides whether a game starts.
    // The wait lasts only while the state is Loading: a change to Ready ends it with a game, a
    // change to Failed ends it without one, so a later Ready does not start a game unasked.
    const bool wasWaiting = waitingForDictionary;
    waitingForDictionary = root.CurrentDictionaryState() == ProgramGlobal::DictionaryStates::Loading && wasWaiting;
    Q_EMIT dictionaryNoticeChanged();
    if (wasWaiting && root.CurrentDictionaryState() == ProgramGlobal::DictionaryStates::Ready)
        Q_EMIT OfflineGameRequested();
}

void LoginWindow::ButtonLanguage_Clicked()
{
    root.PlayButtonAudio();
    if (Ui::EscHandlerWindow* languages = root.Configured.LanguagePopupWindow)
        languages->ShowPopup(this);
}

void LoginWindow::ButtonHeader_LongClicked()
{
    Settings& settings = Settings::The();
    const QString testServerUrl = testServerUrlInputField.Text();
    // This toggles: the test address is replaced by the one in freshly built default settings, and
    // any other address by the test address.
    settings.ServerUrl = settings.ServerUrl == testServerUrl ? Settings().ServerUrl : testServerUrl;
    ShowTestServerMode();
    RequestServerInfo();
}

void LoginWindow::TestServerUrlInputField_OnEndEdit(const QString& text)
{
    // Passwords go to this address: anything but HTTPS would send them in the clear.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"https"_s || url.host().isEmpty()) {
        errorMessageTestServerUrl.SetVisible(true);
        testServerUrlInputField.SetErrorText(errorMessageTestServerUrl.Text());
        Q_EMIT fieldMarked(&testServerUrlInputField);
        return;
    }
    errorMessageTestServerUrl.SetVisible(false);
    testServerUrlInputField.SetErrorText(QString());
    // The trimmed text goes into both the field and the setting, because TestServerMode compares
    // them exactly. A blank left in one of them would make the mode read as off.
    testServerUrlInputField.SetText(text.trimmed());
    Settings::The().ServerUrl = text.trimmed();
    ShowTestServerMode();
}

void LoginWindow::DebugModeToggle_ValueChanged(bool on)
{
    root.SetIsDebug(on);
    Q_EMIT debugModeChanged();
}

void LoginWindow::TextLinkPlayStoreEffect_Clicked()
{
    root.PlayButtonAudio();
    // The settings are saved before the app is left, as it may be ended while the store is in
    // front.
    root.SaveSettings();
    Platform::UrlOpener::Open(QUrl(root.AppUrlCurrent()));
}

void LoginWindow::Close()
{
    root.PlayButtonAudio();
    // Escape asks before quitting, while the quit button goes straight to QuitGame. The popup's
    // yes answer calls Close again, and that call must arrive with the flag down, or the question
    // would be asked anew.
    if (closingByEscape) {
        quitGamePopupWindow->ShowPopup(this, [this] { Close(); }, {});
        return;
    }
    root.QuitGame();
}

void LoginWindow::Update(const Ui::Frame& frame)
{
    if (storeLinkGlowDelaySec > 0) {
        // Zero means that no glow is pending. SetStoreLinkGlowing puts the delay back to 0, so it
        // runs out once.
        storeLinkGlowDelaySec -= frame.DeltaTime;
        if (storeLinkGlowDelaySec <= 0)
            SetStoreLinkGlowing(true);
    }
    // The flag is up just during the base class's Update, so that Close can tell a call made from
    // there from a button click.
    closingByEscape = true;
    EscHandlerWindow::Update(frame);
    closingByEscape = false;
}

void LoginWindow::SetPasswordMasked(bool on)
{
    // The signal goes out only on a real change, so repeated resets do not disturb the views.
    if (passwordMasked == on)
        return;
    passwordMasked = on;
    Q_EMIT passwordMaskedChanged();
}

bool LoginWindow::SavePassword() const { return Settings::The().SavePassword; }
// The mode is worked out from the two addresses and not stored, so it cannot disagree with the
// setting. Code that changes either address has to call ShowTestServerMode to update the views.
bool LoginWindow::TestServerMode() const { return Settings::The().ServerUrl == testServerUrlInputField.Text(); }
bool LoginWindow::DebugMode() const { return root.IsDebug(); }
bool LoginWindow::DictionaryFailed() const { return root.CurrentDictionaryState() == ProgramGlobal::DictionaryStates::Failed; }
QString LoginWindow::DictionaryError() const { return root.DictionaryError(); }
QString LoginWindow::AppName() const { return root.AppName(); }

} // namespace Quibblix::Lobby
