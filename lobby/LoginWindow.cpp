#include "lobby/LoginWindow.h"

#include "app/Settings.h"
#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "common/Log.h"
#include "i18n/Trans.h"
#include "lobby/LoginWindowTexts.h"
#include "platform/DeviceInfo.h"
#include "ui/Skin.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Lobby {

using App::Settings;
using I18n::Trans;
using I18n::TranslatedText;
using Root::ProgramGlobal;
using Root::Session;

namespace {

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
    const std::pair<TranslatedText*, QString> named[] = {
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
    };
    for (const auto& [text, name] : named) {
        text->setObjectName(name);
        text->setParent(this);
        text->SetTranslationList(LoginWindowTranslations(name));
    }

    if (the)
        Common::Log::Error(u"Multiple LoginWindow!"_s);
    else
        the = this;

    connect(&Session::Events(), &Root::SessionEvents::OnRefreshed, this, [this] {
        if (Visible())
            ResetUI(true);
    });
    connect(&ProgramGlobal::LanguageEvents(), &Root::LanguageChangeEvents::BeforeLanguageChanged, this, [this] {
        languageChangeOldUserName = userNameInputField.Text();
        languageChangeOldPassword = passwordInputField.Text();
    });
    connect(&ProgramGlobal::LanguageEvents(), &Root::LanguageChangeEvents::AfterLanguageChanged, this, [this] {
        userNameInputField.SetText(languageChangeOldUserName);
        passwordInputField.SetText(languageChangeOldPassword);
        serverInfoText.SetVisible(false);
    });
    connect(&root, &ProgramGlobal::CurrentDictionaryStateChanged, this, &LoginWindow::OnDictionaryStateChanged);
    connect(&buttonLogin, &Ui::ButtonElement::clicked, this, &LoginWindow::ButtonLogin_Clicked);
    connect(&buttonRegister, &Ui::ButtonElement::clicked, this, &LoginWindow::ButtonRegister_Clicked);
    connect(&buttonResetPassword, &Ui::ButtonElement::clicked, this, &LoginWindow::ButtonResetPassword_Clicked);
    connect(&buttonOfflineGame, &Ui::ButtonElement::clicked, this, &LoginWindow::ButtonOfflineGame_Clicked);
    connect(&buttonLanguage, &Ui::ButtonElement::clicked, this, &LoginWindow::ButtonLanguage_Clicked);
    connect(&buttonQuitGame, &Ui::ButtonElement::clicked, this, &LoginWindow::Close);
    testServerUrlInputField.SetText(TEST_SERVER_URL);
    testServerUrlInputField.SetVisible(false);

    textVersion.SetStringFormatParameters({Platform::DeviceInfo::AppVersion()});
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
    ResetUI(false);
    // The server information is asked for once the server connection exists; until then the
    // online counts stay hidden.
    serverInfoText.SetVisible(false);
}

void LoginWindow::ReShow(EscHandlerWindow* closedChild)
{
    EscHandlerWindow::ReShow(closedChild);
    // The question before quitting is part of this window: its answer changes nothing here.
    if (closedChild != quitGamePopupWindow)
        ResetUI(true);
}

void LoginWindow::ResetUI(bool preserveTypedTexts)
{
    RefreshTexts();
    Ui::Skins::Skin::SetCurrentSkin(0);
    if (!preserveTypedTexts) {
        userNameInputField.SetText(Session::UserName());
        passwordInputField.SetText(Settings::The().SavePassword && !Session::PasswordHash().isEmpty() ? DUMMY_PASSWORD : QString());
    }
    SetPasswordMasked(true);
    HideAllErrorMessages();
    textLinkPlayStoreEffect.SetVisible(false);
    quitGamePopupWindow->Hide();
    textWarningTestServer.SetVisible(TestServerMode());
    testServerUrlInputField.SetVisible(TestServerMode());
    Q_EMIT savePasswordChanged();
    Q_EMIT testServerModeChanged();
    Q_EMIT debugModeChanged();
}

void LoginWindow::RefreshTexts()
{
    headerText.SetStringFormatParameters({AppName()});
    buttonLanguage.Label()->SetStringFormatParameters({Trans::Get(Trans::Misc::LanguageName)});
    Trans::RefreshTranslatedTextsUnder(this);
    Q_EMIT textsChanged();
}

void LoginWindow::HideAllErrorMessages()
{
    errorMessageUserDoesNotExists.SetVisible(false);
    errorMessagePasswordWrong.SetVisible(false);
    errorMessageClientVersionTooOld.SetVisible(false);
    userNameInputField.SetErrorText(QString());
    passwordInputField.SetErrorText(QString());
}

void LoginWindow::ShowErrorAndMark(TranslatedText& message, Ui::InputFieldElement& field)
{
    message.SetVisible(true);
    field.SetErrorText(message.Text());
    Q_EMIT fieldMarked(&field);
}

void LoginWindow::ButtonLogin_Clicked()
{
    HideAllErrorMessages();
    root.PlayButtonAudio();
    if (userNameInputField.Text().isEmpty())
        ShowErrorAndMark(errorMessageUserDoesNotExists, userNameInputField);
    if (passwordInputField.Text().isEmpty())
        ShowErrorAndMark(errorMessagePasswordWrong, passwordInputField);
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
}

void LoginWindow::ButtonResetPassword_Clicked()
{
    root.PlayButtonAudio();
    Session::SetPasswordHash(QString());
}

void LoginWindow::ButtonOfflineGame_Clicked()
{
    root.PlayButtonAudio();
    switch (root.CurrentDictionaryState()) {
    case ProgramGlobal::DictionaryStates::Ready: Q_EMIT OfflineGameRequested(); return;
    case ProgramGlobal::DictionaryStates::Loading:
        waitingForDictionary = true;
        Q_EMIT dictionaryNoticeChanged();
        return;
    case ProgramGlobal::DictionaryStates::Failed:
    case ProgramGlobal::DictionaryStates::None: Q_EMIT dictionaryNoticeChanged(); return;
    }
}

void LoginWindow::OnDictionaryStateChanged()
{
    const bool wasWaiting = waitingForDictionary;
    waitingForDictionary = root.CurrentDictionaryState() == ProgramGlobal::DictionaryStates::Loading && wasWaiting;
    Q_EMIT dictionaryNoticeChanged();
    if (wasWaiting && root.CurrentDictionaryState() == ProgramGlobal::DictionaryStates::Ready)
        Q_EMIT OfflineGameRequested();
}

void LoginWindow::ButtonLanguage_Clicked()
{
    root.ChangeLanguageToNext(this);
}

void LoginWindow::ButtonHeader_LongClicked()
{
    Settings& settings = Settings::The();
    const QString testServerUrl = testServerUrlInputField.Text();
    settings.ServerUrl = settings.ServerUrl == testServerUrl ? Settings().ServerUrl : testServerUrl;
    textWarningTestServer.SetVisible(TestServerMode());
    testServerUrlInputField.SetVisible(TestServerMode());
    testServerUrlInputField.SetVisible(TestServerMode());
    Q_EMIT testServerModeChanged();
}

void LoginWindow::TestServerUrlInputField_OnEndEdit(const QString& text)
{
    testServerUrlInputField.SetText(text);
    Settings::The().ServerUrl = text;
    textWarningTestServer.SetVisible(true);
    Q_EMIT testServerModeChanged();
}

void LoginWindow::DebugModeToggle_ValueChanged(bool on)
{
    root.SetIsDebug(on);
    Q_EMIT debugModeChanged();
}

void LoginWindow::Close()
{
    root.PlayButtonAudio();
    if (closingByEscape) {
        quitGamePopupWindow->ShowPopup(this, [this] { Close(); }, {});
        return;
    }
    root.QuitGame();
}

void LoginWindow::Update(const Ui::Frame& frame)
{
    closingByEscape = true;
    EscHandlerWindow::Update(frame);
    closingByEscape = false;
}

void LoginWindow::SetPasswordMasked(bool on)
{
    if (passwordMasked == on)
        return;
    passwordMasked = on;
    Q_EMIT passwordMaskedChanged();
}

bool LoginWindow::SavePassword() const { return Settings::The().SavePassword; }
bool LoginWindow::TestServerMode() const { return Settings::The().ServerUrl == testServerUrlInputField.Text(); }
bool LoginWindow::DebugMode() const { return root.IsDebug(); }
bool LoginWindow::DictionaryFailed() const { return root.CurrentDictionaryState() == ProgramGlobal::DictionaryStates::Failed; }
QString LoginWindow::DictionaryError() const { return root.DictionaryError(); }
QString LoginWindow::AppName() const { return root.AppName(); }

} // namespace Quibblix::Lobby
