#pragma once

#include "app/FriendPartySettings.h"
#include "app/ISessionValues.h"
#include "app/ISoundControl.h"
#include "app/SimpleXmlEnum.h"
#include "app/SoundSettings.h"
#include "common/Languages.h"
#include "common/LetterLayouts.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <memory>

namespace Quibblix::App {

namespace SimpleXml {
class SimpleXmlWriter;
} // namespace SimpleXml

// Everything the client remembers between runs on one device, kept in "Settings.xml" in the
// per-app data folder. Saving replaces the file atomically: an interrupted save leaves the
// previous file whole.
class Settings {
    // The stand-ins used until the session and the sound layer exist.
    std::unique_ptr<SessionValues> ownSession;
    std::unique_ptr<SoundControlValues> ownSoundControl;
    ISessionValues& session;
    ISoundControl& soundControl;

public:
    using LetterLayouts = Common::LetterLayouts;

    // The party counts at which the main menu reminds the user to share the app.
    struct MainMenu {
        struct ShareApp {
            struct Pressed {
                struct BlinkButton {
                    static constexpr std::array PartyCounts{17, 34, 64, 114, 214, 434, 934, 2134, 3634};
                };
                struct ShowPopupWindow {
                    static constexpr std::array PartyWonCounts{23, 53, 123, 251, 501, 1005, 1805, 2805};
                };
            };
        };
    };

    static const QString FILE_NAME;

    // The one instance of the client. It keeps the session values and the sound switches itself
    // until BindThe hands it the real ones.
    static Settings& The();
    // Replaces the one instance by a fresh one bound to the session and the sound layer. Start-up
    // calls it before anything reads the settings; references to the old instance die with it.
    static void BindThe(ISessionValues& session, ISoundControl& soundControl);

    Settings();
    Settings(ISessionValues& session, ISoundControl& soundControl);
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // Held in memory only.
    QString ServerUrl = QStringLiteral("https://127.0.0.1:7000/");
    QString ServerHttpsSSLCertificateThumbprint;
    // The device key for the password hash when the platform gives no device identifier.
    QString DeviceKeyFallback = QStringLiteral("27140953");
    QString FullFilename;

    FriendPartySettings CustomParty;
    SoundSettings Sounds;
    float LuckyWheelAngle = 0.0f;
    QString LuckyWheelLastWonItemName = QStringLiteral("");
    int SkinIndex = 0;
    int MainMenuPartyCount = 0;
    LetterLayouts LetterLayout = LetterLayouts::Line;
    bool HideNastyWords = true;
    int MusicVolume = 100;
    bool SavePassword = true;

    // Reads the file into these settings, the session and the sound control. Raises at the first
    // fault; the values read until then stay.
    void LoadFrom(const QString& fullFilename);
    // Replaces the file; raises when it cannot be written.
    void Save();
    void Save(const QString& targetFullFilename);

    // Start-up: loads <folder>/Settings.xml, and writes it anew from the values in memory when it
    // is missing or cannot be loaded.
    void LoadSettings(const QString& folder = DefaultFolder());
    // Save that logs instead of raising, for callers that must go on.
    void SaveSettings();
    // For the application going to the background or quitting: saves only when a value differs
    // from what was last loaded or saved. True when the file was written.
    bool SaveIfChanged();

    static QString DefaultFolder();

private:
    void Write(SimpleXml::SimpleXmlWriter& writer, const QString& passwordHashText) const;
    // The file's content with the password hash unencrypted, never written anywhere: it tells
    // whether anything changed since the last load or save.
    QByteArray Snapshot() const;

    QByteArray lastStoredSnapshot;
};

} // namespace Quibblix::App

namespace Quibblix::App::SimpleXml {
template <>
QStringList EnumMemberNames<Settings::LetterLayouts>();
template <>
QStringList EnumMemberNames<Common::Languages>();
} // namespace Quibblix::App::SimpleXml
