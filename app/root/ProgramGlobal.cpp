/*
 * Holds the root state of a run: it starts the program in a fixed order, switches language and
 * dictionary, plays interface sounds and adapts the scale to the screen. Start registers the
 * object as the single instance and binds the settings to the session and the sound control; the
 * destructor withdraws the registration. Dictionaries are kept per language, and the current one
 * is a plain pointer to an entry's object. Dictionary, language and scale changes go out as
 * signals. Settings that changed are saved when the application leaves the foreground or quits.
 */
#include "app/root/ProgramGlobal.h"

#include "app/Settings.h"
#include "app/root/PackagedResources.h"
#include "app/root/Session.h"
#include "common/Error.h"
#include "common/Log.h"
#include "i18n/Trans.h"
#include "platform/AppDataFolder.h"
#include "platform/DeviceInfo.h"
#include "ui/EscHandlerWindow.h"
#include "ui/FrameLoop.h"
#include "ui/InterfaceMetrics.h"
#include "ui/Skin.h"
#include "ui/SkinApplier.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStyleHints>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Quibblix::Root {

using Common::Languages;
using Common::Log;
using I18n::Trans;
using Platform::DeviceInfo;
using Platform::PlatformKind;

ProgramGlobal::ProgramGlobal(Ui::FrameLoop& frameLoop, QObject* parent) : QObject(parent), frameLoop(frameLoop)
{
    setObjectName(u"ProgramGlobal"_s);
    const QSize screen = DeviceInfo::ScreenSize();
    screenSize = QSizeF(screen);
}

ProgramGlobal::~ProgramGlobal()
{
    // A load still held back would keep its dictionary's destructor waiting for ever.
    ReleaseBackgroundLoads();
    // An object that never became the instance, for example because Start raised ERROR-2605, must
    // not clear the registration or the close sound of the one that did.
    if (the != this)
        return;
    the = nullptr;
    Ui::EscHandlerWindow::SetCloseSound(nullptr);
    // The sound layer may go with this root; the settings must not keep pointing at it.
    if (soundControl)
        App::Settings::BindThe(Session::SettingsValues(), SoundControlStandIn());
}

// A function-local static, so listeners can connect before a ProgramGlobal exists and stay
// connected after it is gone.
LanguageChangeEvents& ProgramGlobal::LanguageEvents()
{
    static LanguageChangeEvents events;
    return events;
}

// Static storage keeps the reference valid after this root is destroyed, which the destructor
// relies on when it binds the settings to it.
App::ISoundControl& ProgramGlobal::SoundControlStandIn()
{
    static App::SoundControlValues values;
    return values;
}

void ProgramGlobal::Start()
{
    CheckConfiguredReferences();
    if (the)
        throw Common::Error(u"ERROR-2605"_s);
    the = this;
    // The settings read and write the session and the sound switches of this run.
    App::Settings::BindThe(Session::SettingsValues(), soundControl ? *soundControl : SoundControlStandIn());
    // Set before LoadSettings, so the system's language is only the starting value; the dictionary
    // is chosen further down from whatever language the session holds by then.
    Session::SetLanguage(Session::LanguageOfSystem(DeviceInfo::SystemLanguage()));
    Ui::EscHandlerWindow::SetCloseSound([this] { PlayButtonCloseAudio(); });

    for (Ui::EscHandlerWindow* window : TopLevelWindows())
        window->Hide();
    HandleAspectRatio();
    Ui::Skins::Skin::SetCurrentSkin(0);
    SetIsDebug(false);
    LoadSettings();
    // Has to follow LoadSettings, so that the server given for this run takes precedence over the
    // loaded one.
    if (serverForRun) {
        App::Settings::The().ServerUrl = serverForRun->Url;
        App::Settings::The().ServerHttpsSSLCertificateThumbprint = serverForRun->CertificateThumbprint;
    }
    SetCurrentWordDictionary(Session::Language(), true);
    if (Configured.LoginWindow)
        Configured.LoginWindow->Show(nullptr);

    // Connected last, so that these signals cannot trigger a save before the settings have been
    // loaded.
    if (qGuiApp) {
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) { OnApplicationPause(state != Qt::ApplicationActive); });
    }
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &ProgramGlobal::OnApplicationQuit);
}

// Only logs what is missing and lets Start go on. The position runs through both lists: the 18
// objects are 0 to 17 and the clips 18 to 20, so an empty ButtonAudio is reported as params[18].
void ProgramGlobal::CheckConfiguredReferences() const
{
    const References& r = Configured;
    const QObject* checked[] = {r.MainMenu, r.PartyBrowserWindow, r.FriendPartyWindow, r.AchievementWindow,
                                r.RankingWindow, r.UnknownWordsWindow, r.MarathonRunnerWindow, r.HintsWindow,
                                r.WatchedWordsWindow, r.AboutWindow, r.RegistrationWindow, r.ResetPasswordWindow,
                                r.LoginWindow, r.SettingsWindow, r.LanguagePopupWindow, r.GameController,
                                r.OfflineGameController, r.FPSController};
    const bool clips[] = {!r.ButtonAudio.isEmpty(), !r.ButtonCloseAudio.isEmpty(), !r.ValueChangedAudio.isEmpty()};
    const QString path = Ui::Skins::ElementPath(this);
    int position = 0;
    const auto report = [&](bool present) {
        if (!present)
            Log::Error(u"ERROR-1001  -  EnsureNotNull(params[%1]) = null  in  %2"_s.arg(position).arg(path));
        ++position;
    };
    for (const QObject* reference : checked)
        report(reference != nullptr);
    for (const bool present : clips)
        report(present);
}

std::vector<Ui::EscHandlerWindow*> ProgramGlobal::TopLevelWindows() const
{
    const References& r = Configured;
    std::vector<Ui::EscHandlerWindow*> windows;
    for (Ui::EscHandlerWindow* window : {r.MainMenu.data(), r.PartyBrowserWindow.data(), r.FriendPartyWindow.data(),
                            r.AchievementWindow.data(), r.RankingWindow.data(), r.UnknownWordsWindow.data(),
                            r.MarathonRunnerWindow.data(), r.HintsWindow.data(), r.WatchedWordsWindow.data(),
                            r.LuckyWheelWindow.data(), r.GameController.data(), r.OfflineGameController.data(),
                            r.AboutWindow.data(), r.RegistrationWindow.data(), r.ResetPasswordWindow.data(),
                            r.LoginWindow.data(), r.SettingsWindow.data(), r.LanguagePopupWindow.data()})
        if (window)
            windows.push_back(window);
    return windows;
}

// The order is part of the contract with listeners. BeforeLanguageChanged comes while the session
// still has the old language; at CurrentLanguageChanged the session has the new one but the
// dictionary is still the old; at AfterLanguageChanged both are switched, though the new
// dictionary may still be loading.
void ProgramGlobal::ChangeLanguage(QObject* callerWindow, Languages newLanguage, bool canUseDifferentThreadForLoadingWordDictionary)
{
    if (newLanguage == Session::Language())
        return;
    Q_EMIT LanguageEvents().BeforeLanguageChanged();
    Session::SetLanguage(newLanguage);
    Q_EMIT CurrentLanguageChanged();
    SetCurrentWordDictionary(newLanguage, canUseDifferentThreadForLoadingWordDictionary);
    Q_EMIT LanguageEvents().AfterLanguageChanged();
    if (Session::IsLoggedIn())
        Q_EMIT LanguageChangeForServer(callerWindow, newLanguage);
}

void ProgramGlobal::ChangeLanguageToNext(QObject* callerWindow)
{
    PlayButtonAudio();
    const auto& all = Trans::AllLanguages;
    const auto current = std::find(all.begin(), all.end(), Session::Language());
    // The last language wraps round to the first, and so does a current language that is not in
    // the list.
    const auto next = (current == all.end() || current + 1 == all.end()) ? all.begin() : current + 1;
    ChangeLanguage(callerWindow, *next, true);
}

void ProgramGlobal::SetCurrentWordDictionary(Languages language, bool canUseDifferentThreadForLoading)
{
    // A language's dictionary is loaded on first use and then reused, so switching back costs no
    // second load. If LoadDictionaryFromAsset raises an error, no entry is added and the current
    // dictionary stays as it was.
    auto found = loadedDictionaries.find(language);
    if (found == loadedDictionaries.end())
        found = loadedDictionaries.emplace(language, LoadDictionaryFromAsset(language, canUseDifferentThreadForLoading, backgroundLoads)).first;
    currentDictionary = found->second.get();
    WatchCurrentDictionary();
    currentNastyWords = NastyWordCollection::LoadFromResourceAsset(language);
}

std::unique_ptr<Common::AnagramDictionary> ProgramGlobal::LoadDictionaryFromAsset(
    Languages language, bool canUseDifferentThreadForLoading, std::shared_ptr<const BackgroundLoadGate> gate)
{
    // A missing resource is reported here, to the caller, before any load begins; the second check
    // inside the reader covers a read that fails later.
    const QString name = PackagedResources::DictionaryName(language);
    if (!PackagedResources::Exists(name))
        throw Common::Error(u"ERROR-1758"_s);
    // The text is read where it is parsed, so that a load on its own thread keeps the decoding of
    // the whole file off this one.
    if (!canUseDifferentThreadForLoading)
        gate.reset();
    // The reader holds its own share of the gate, so the gate lives as long as a load may still
    // wait at it.
    const auto read = [readText = PackagedResources::TextReader(name), gate = std::move(gate)] {
        if (gate)
            gate->WaitUntilOpen();
        std::optional<QString> text = readText();
        if (!text)
            throw Common::Error(u"ERROR-1758"_s);
        return std::move(*text);
    };
    // Its messages tell of every load; the one that failed is logged as an error once it has ended.
    return std::make_unique<Common::AnagramDictionary>(read, canUseDifferentThreadForLoading,
                                                       [](const QString& message) { Log::Debug(message); });
}

void ProgramGlobal::WatchCurrentDictionary()
{
    // Sent as soon as the pointer has changed, so that views show the new dictionary's state even
    // while it is loading.
    Q_EMIT CurrentDictionaryStateChanged();
    Common::AnagramDictionary* watched = currentDictionary;
    const auto logFailure = [watched] {
        if (watched->LoadFailed())
            Log::Error(u"WordDictionary(): "_s + watched->LoadError());
    };
    // With the load already over there is nothing to wait for; a failed dictionary is logged again
    // each time it is made current.
    if (!watched->IsBusy()) {
        logFailure();
        return;
    }
    watched->WhenLoaded(this, [this, watched, logFailure] {
        logFailure();
        // The language may have changed again during the load. A failure is still logged then, but
        // the state signal would concern a dictionary that is no longer current.
        if (watched == currentDictionary)
            Q_EMIT CurrentDictionaryStateChanged();
    });
}

ProgramGlobal::DictionaryStates ProgramGlobal::CurrentDictionaryState() const
{
    if (!currentDictionary)
        return DictionaryStates::None;
    // Busy is tested before LoadFailed, so a running load counts as Loading and its outcome is
    // asked for only once it has ended.
    if (currentDictionary->IsBusy())
        return DictionaryStates::Loading;
    return currentDictionary->LoadFailed() ? DictionaryStates::Failed : DictionaryStates::Ready;
}

QString ProgramGlobal::DictionaryError() const
{
    return CurrentDictionaryState() == DictionaryStates::Failed ? currentDictionary->LoadError() : QString();
}

void ProgramGlobal::LoadSettings()
{
    App::Settings::The().LoadSettings(Platform::AppDataFolder::Path());
}

void ProgramGlobal::SaveSettings()
{
    App::Settings::The().SaveSettings();
}

// Plays a clip at most once per frame and counter. The caller passes the counter by reference: the
// button and error sounds have separate ones, so both can sound in the same frame. The MenuButtons
// switch silences both.
void ProgramGlobal::PlayOncePerFrame(const QString& clip, qint64& frameLastPlayed)
{
    if (!App::Settings::The().Sounds.MenuButtons)
        return;
    const qint64 frame = frameLoop.Current().FrameCount;
    if (frame == frameLastPlayed)
        return;
    frameLastPlayed = frame;
    PlayClip(clip);
}

void ProgramGlobal::PlayClip(const QString& clip)
{
    if (clipPlayer && !clip.isEmpty())
        clipPlayer(clip);
}

void ProgramGlobal::PlayButtonAudio() { PlayOncePerFrame(Configured.ButtonAudio, frameLastPlayedButtonAudio); }
// Shares the button's clip and frame counter, so a press that also closes a window sounds once,
// not twice.
void ProgramGlobal::PlayButtonCloseAudio() { PlayButtonAudio(); }
void ProgramGlobal::PlayValueChangedAudio() { PlayButtonAudio(); }
void ProgramGlobal::PlayErrorAudio() { PlayOncePerFrame(Configured.ErrorAudio, frameLastPlayedErrorAudio); }

void ProgramGlobal::ChangeSkin()
{
    PlayButtonAudio();
    Ui::Skins::Skin::SetCurrentSkinToNext(parent());
}

// The scaler has to receive the new size first, because RefreshLocalToWorldFactor reads the factor
// computed from it.
void ProgramGlobal::OnScreenResized(double width, double height)
{
    screenSize = QSizeF(width, height);
    HandleAspectRatio();
    RefreshLocalToWorldFactor();
    RefreshPixelDragThreshold();
}

void ProgramGlobal::HandleAspectRatio()
{
    if (!Configured.Scaler)
        return;
    Configured.Scaler->SetScreenSize(screenSize);
    // The height test comes first and avoids a division by zero. Narrow screens are matched by
    // width: 1080 × 2400 then gets the factor 2, whereas by height it would be 2.5 and the 540
    // reference units would need 1350 pixels.
    const bool byHeight = screenSize.height() < 1 || screenSize.width() / screenSize.height() >= PORTRAIT_9_16;
    const double match = byHeight ? 1.0 : 0.0;
    if (std::abs(match - Configured.Scaler->MatchWidthOrHeight()) >= UI_TOLERANCE)
        Configured.Scaler->SetMatchWidthOrHeight(match);
}

void ProgramGlobal::RefreshLocalToWorldFactor()
{
    if (!Configured.Scaler)
        return;
    const double previous = localToWorldFactor;
    localToWorldFactor = Configured.Scaler->ScaleFactor();
    // The exact factor is passed on every time; only the signal is held back for differences below
    // the tolerance.
    Ui::InterfaceMetrics::SetLocalToWorldFactor(localToWorldFactor);
    if (std::abs(localToWorldFactor - previous) >= UI_TOLERANCE)
        Q_EMIT OnLocalToWorldFactorChanged();
}

void ProgramGlobal::RefreshPixelDragThreshold()
{
    // Makes the drag distance a fiftieth of the screen height, rounded down: 1920 pixels give 38.
    if (qGuiApp)
        QGuiApplication::styleHints()->setStartDragDistance(int(screenSize.height()) / 50);
}

void ProgramGlobal::OnApplicationPause(bool paused)
{
    // Every state but active counts as paused, so going from inactive to suspended reports a pause
    // twice; only the first one saves, and a return is signalled only after a pause.
    if (paused == inBackground)
        return;
    inBackground = paused;
    if (paused) {
        App::Settings::The().SaveIfChanged();
        return;
    }
    Q_EMIT ReturnedFromBackground();
}

void ProgramGlobal::OnApplicationQuit()
{
    App::Settings::The().SaveIfChanged();
}

void ProgramGlobal::QuitGame()
{
    // Emitted before quit() so that directly connected listeners can act first; the save follows
    // from aboutToQuit, which Start connects.
    Q_EMIT QuitRequested();
    QCoreApplication::quit();
}

void ProgramGlobal::SetIsDebug(bool on)
{
    isDebug = on;
    Q_EMIT OnIsDebugChanged();
}

QString ProgramGlobal::AppName() const { return Trans::Get(Trans::Misc::AppName); }

QString ProgramGlobal::AppUrlCurrent() const
{
    if (IsAndroid())
        return AppUrlAndroid;
    return IsIOS() ? AppUrlIOS : AppUrlOther;
}

bool ProgramGlobal::IsAndroid() const { return DeviceInfo::Platform() == PlatformKind::Android; }

// True on macOS as well, so a Mac also gets AppUrlIOS and is reported by ClientOS as IOS.
bool ProgramGlobal::IsIOS() const
{
    const PlatformKind platform = DeviceInfo::Platform();
    return platform == PlatformKind::IOS || platform == PlatformKind::MacOS;
}

bool ProgramGlobal::IsWindows() const { return DeviceInfo::Platform() == PlatformKind::Windows; }

Common::ClientOSs ProgramGlobal::ClientOS() const
{
    if (IsIOS())
        return Common::ClientOSs::IOS;
    if (IsAndroid())
        return Common::ClientOSs::Android;
    if (IsWindows())
        return Common::ClientOSs::Windows;
    return Common::ClientOSs::Unknown;
}

int ProgramGlobal::CurrentLanguageValue() const { return int(Session::Language()); }

} // namespace Quibblix::Root
