/*
 * Moves the client's settings between memory and one XML file. Write produces the content for both
 * Save and Snapshot, which differ in the password text they pass: encrypted for the file, the bare
 * hash for the comparison. LoadFrom and Save take a new snapshot once they succeed, and
 * SaveIfChanged compares against it. The user name, password hash and language are not fields
 * here; they are read from the session and handed back to it.
 */
#include "app/Settings.h"

#include "app/SimpleXmlReader.h"
#include "app/SimpleXmlWriter.h"
#include "app/ValueEncrypter.h"
#include "common/Error.h"
#include "common/Log.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace Quibblix::App {

using Common::Languages;
using Common::Log;
using SimpleXml::LineEndings;
using SimpleXml::SimpleXmlReader;
using SimpleXml::SimpleXmlWriter;

namespace {

constexpr int INDENTATION = 3;

// Turns degrees into whole thousandths, cut towards zero: 12.3456 gives 12345, which LoadFrom
// reads back as 12.345. Values beyond the int range end at its limits, because converting them
// directly would be undefined.
int Thousandths(float degrees)
{
    const double mili = std::trunc(static_cast<double>(degrees) * 1000.0);
    // NaN would pass through the clamp unchanged, so it needs its own case before the conversion.
    if (std::isnan(mili))
        return 0;
    return static_cast<int>(std::clamp(mili, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

} // namespace

const QString Settings::FILE_NAME = u"Settings.xml"_s;

namespace {

std::unique_ptr<Settings>& TheInstance()
{
    static std::unique_ptr<Settings> instance;
    return instance;
}

} // namespace

Settings& Settings::The()
{
    std::unique_ptr<Settings>& instance = TheInstance();
    if (!instance)
        instance = std::make_unique<Settings>();
    return *instance;
}

// The new instance starts from default values. Nothing is carried over from the old one, so stored
// values appear only after a load.
void Settings::BindThe(ISessionValues& session, ISoundControl& soundControl)
{
    TheInstance() = std::make_unique<Settings>(session, soundControl);
}

// The references bind to the objects the two pointers own, so the pointers must stay declared
// before them in the class: members are built in declaration order, not in the order of this list.
Settings::Settings()
    : ownSession(std::make_unique<SessionValues>()),
      ownSoundControl(std::make_unique<SoundControlValues>()),
      session(*ownSession),
      soundControl(*ownSoundControl),
      CustomParty(session),
      Sounds(soundControl)
{
}

Settings::Settings(ISessionValues& session, ISoundControl& soundControl)
    : session(session), soundControl(soundControl), CustomParty(session), Sounds(soundControl)
{
}

QString Settings::DefaultFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

void Settings::LoadFrom(const QString& fullFilename)
{
    // Set before anything can fail, since LoadSettings answers a failed load by saving to this
    // path.
    FullFilename = fullFilename;
    if (!QFileInfo::exists(fullFilename))
        throw Common::Error(u"ERROR-1638: File not found: '%1'."_s.arg(fullFilename));

    SimpleXmlReader reader(fullFilename);
    try {
        reader.FindNode(u"Settings"_s);
        LuckyWheelAngle = static_cast<float>(reader.GetAttributeInt(u"LuckyWheelAngleMili"_s)) / 1000.0f;
        LuckyWheelLastWonItemName = reader.GetAttribute(u"LuckyWheelLastWonItemName"_s, u""_s);
        SkinIndex = reader.GetAttributeInt(u"SkinIndex"_s);
        MainMenuPartyCount = reader.GetAttributeInt(u"MainMenuPartyCount"_s, 0);
        LetterLayout = reader.GetAttributeEnum(u"LetterLayout"_s, std::optional(LetterLayouts::Random));
        HideNastyWords = reader.GetAttributeBool(u"HideNastyWords"_s, true);
        MusicVolume = reader.GetAttributeInt(u"MusicVolume"_s);
        SavePassword = reader.GetAttributeBool(u"SavePassword"_s, true);
        const QString userName = reader.GetAttribute(u"UserName"_s, QString());
        // Without SavePassword the hash the session already holds is passed back to it unchanged.
        QString passwordHash = session.PasswordHash();
        if (SavePassword) {
            const QString stored = reader.GetAttribute(u"PasswordHashEncrypted"_s, QString());
            passwordHash = ValueEncrypter(ValueEncrypter::DeviceKey(DeviceKeyFallback)).DecryptString(stored);
            // An empty result from a non-empty text counts as unreadable; the load still goes on,
            // with an empty hash.
            if (passwordHash.isEmpty() && !stored.isEmpty())
                Log::Warning(u"The saved password cannot be read on this device; it has to be typed again."_s);
        }
        const Languages language = reader.GetAttributeEnum(u"Language"_s, std::optional(Languages::English));
        session.SetUserNamePasswordHashLanguage(userName, passwordHash, language);

        // The two child nodes may come in either order, and other names, the closing "/Settings"
        // among them, are passed over. Assigning CustomParty drops the old lists, so references
        // from FriendList end here.
        for (QString node = reader.ReadNextNode(); !node.isEmpty(); node = reader.ReadNextNode()) {
            if (node == u"FriendPartySettings")
                CustomParty = FriendPartySettings::Load(reader, session);
            else if (node == u"SoundSettings")
                Sounds = SoundSettings::Load(reader, soundControl);
        }
        reader.VerifyAndClose();
    } catch (...) {
        reader.Close();
        throw;
    }
    reader.Close();
    lastStoredSnapshot = Snapshot();
}

void Settings::Write(SimpleXmlWriter& writer, const QString& passwordHashText) const
{
    writer.WriteStartDocument();
    writer.WriteStartNode(u"Settings"_s);
    writer.WriteAttribute(u"LuckyWheelAngleMili"_s, Thousandths(LuckyWheelAngle));
    writer.WriteAttribute(u"LuckyWheelLastWonItemName"_s, LuckyWheelLastWonItemName);
    writer.WriteAttribute(u"SkinIndex"_s, SkinIndex);
    writer.WriteAttribute(u"MainMenuPartyCount"_s, MainMenuPartyCount);
    writer.WriteAttribute(u"LetterLayout"_s, LetterLayout);
    writer.WriteAttribute(u"HideNastyWords"_s, HideNastyWords);
    writer.WriteAttribute(u"MusicVolume"_s, MusicVolume);
    writer.WriteAttribute(u"UserName"_s, session.UserName());
    writer.WriteAttribute(u"SavePassword"_s, SavePassword);
    // Leaving the attribute out also keeps the hash out of Snapshot, so a changed hash alone then
    // causes no save.
    if (SavePassword)
        writer.WriteAttribute(u"PasswordHashEncrypted"_s, passwordHashText);
    writer.WriteAttribute(u"Language"_s, session.Language());
    // The child nodes come after the last attribute, because the writer refuses attributes once a
    // child has been written.
    CustomParty.Save(writer);
    Sounds.Save(writer);
    writer.WriteEndNode();
    writer.WriteEndDocument();
}

void Settings::Save() { Save(FullFilename); }

void Settings::Save(const QString& targetFullFilename)
{
    if (targetFullFilename.isEmpty())
        throw Common::Error(u"No settings file to save to"_s);
    QDir().mkpath(QFileInfo(targetFullFilename).absolutePath());
    SimpleXmlWriter writer(targetFullFilename, QStringConverter::Utf8, LineEndings::Windows_CR_LF, INDENTATION);
    Write(writer, ValueEncrypter(ValueEncrypter::DeviceKey(DeviceKeyFallback)).EncryptString(session.PasswordHash()));
    // Close is what puts the new file in place. If it raises, the snapshot stays as it was and
    // SaveIfChanged still sees the difference.
    writer.Close();
    lastStoredSnapshot = Snapshot();
}

QByteArray Settings::Snapshot() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    SimpleXmlWriter writer(buffer, QStringConverter::Utf8, LineEndings::Windows_CR_LF, INDENTATION);
    Write(writer, session.PasswordHash());
    writer.Close();
    return buffer.data();
}

void Settings::LoadSettings(const QString& folder)
{
    const QString path = folder + u'/' + FILE_NAME;
    try {
        LoadFrom(path);
    } catch (const std::exception& error) {
        // A first start has no file yet, which needs no attention; a file that cannot be read does.
        const auto log = QFileInfo::exists(path) ? &Log::Warning : &Log::Debug;
        log(QString::fromStdString(error.what()));
        log(u"Cannot find %1. Creating default settings file."_s.arg(path));
        SaveSettings();
    }
}

void Settings::SaveSettings()
{
    try {
        Save();
    } catch (const std::exception& error) {
        Log::Error(u"Error saving settings. Error: %1."_s.arg(QString::fromStdString(error.what())));
    }
}

// Before the first load or save the stored snapshot is empty, so the contents differ. A file that
// has been deleted is written again even when no value changed. False means either that nothing
// needed saving or that saving failed and was logged.
bool Settings::SaveIfChanged()
{
    try {
        if (Snapshot() == lastStoredSnapshot && QFileInfo::exists(FullFilename))
            return false;
        Save();
        return true;
    } catch (const std::exception& error) {
        Log::Error(u"Error saving settings. Error: %1."_s.arg(QString::fromStdString(error.what())));
        return false;
    }
}

} // namespace Quibblix::App

namespace Quibblix::App::SimpleXml {

template <>
QStringList EnumMemberNames<Settings::LetterLayouts>()
{
    // The position in this list is the enumeration's number: the reader casts "Grid" to value 1,
    // so the order must match Common::LetterLayouts.
    return {u"Random"_s, u"Grid"_s, u"Line"_s};
}

template <>
QStringList EnumMemberNames<Common::Languages>()
{
    QStringList names;
    for (int i = 0; i < Common::LANGUAGE_COUNT; ++i)
        names.append(Common::LanguageName(static_cast<Common::Languages>(i)));
    return names;
}

} // namespace Quibblix::App::SimpleXml
