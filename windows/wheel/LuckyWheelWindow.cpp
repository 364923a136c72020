/*
 * Drives a server-backed prize wheel as a small state machine. Download fills the sectors and the
 * time of the next spin and leaves the window in Standby, MustWait, YouGotAnItem or Error; the
 * start button moves Standby to Rotating, and the end of the spin, or closing during it, sends the
 * sector's index to the server. SetState is the one place that changes the state, and Refresh
 * derives visibility, texts and colours from it. Update runs Refresh on every frame, which also
 * moves the countdown and starts a new download when it reaches zero.
 */
#include "windows/wheel/LuckyWheelWindow.h"

#include "app/Settings.h"
#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "common/Error.h"
#include "common/Log.h"
#include "i18n/Trans.h"
#include "lobby/PlaceTexts.h"
#include "net/agent/WordServiceAgent.h"
#include "platform/UtcClock.h"
#include "ui/Skin.h"
#include "windows/wheel/LuckyWheelWindowTexts.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Quibblix::Windows::Wheel {

using App::Settings;
using Common::LuckItem;
using Common::Responses::ErrorCodes;
using I18n::Trans;
using Net::WordServiceAgent;
using Root::Session;
using Ui::Skins::Source;
namespace Endpoints = Wire::Endpoints;
namespace Responses = Common::Responses;

namespace {

// Gives the colour as #AARRGGBB, or an empty string while no skin is current.
QString SkinColor(Source source)
{
    const Ui::Skins::Skin* skin = Ui::Skins::Skin::Current();
    return skin ? skin->GetColor(source).name(QColor::HexArgb) : QString();
}

// An answer that is there and says OK; any other is logged.
bool IsOK(const Responses::BaseServerResponse* response)
{
    if (response && response->ErrorCode == ErrorCodes::OK)
        return true;
    Common::Log::Error(response ? Responses::ErrorCodeName(response->ErrorCode) : u"No response from server"_s);
    return false;
}

// Pads with a leading zero, so 7 gives "07"; longer numbers are not cut.
QString TwoDigits(qint64 value) { return u"%1"_s.arg(value, 2, 10, QChar(u'0')); }

} // namespace

LuckyWheelWindow::LuckyWheelWindow(Root::ProgramGlobal& root, Ui::FrameLoop& frameLoop, Ui::FPSController* fpsController,
                                   ILuckyWheelAudio* audio, QObject* parent)
    : EscHandlerWindow(frameLoop, parent),
      root(root),
      wheel(frameLoop, fpsController, audio, this),
      buttonStart(u"ButtonStart"_s, LuckyWheelWindowTranslations(u"ButtonStart"_s), this),
      buttonClose(u"ButtonClose"_s, LuckyWheelWindowTranslations(u"ButtonClose"_s), this)
{
    setObjectName(u"LuckyWheelWindow"_s);
    Lobby::PlaceTexts(this, {
        {&headerText, u"HeaderText"_s},
        {&textLoading, u"TextLoading"_s},
        {&textNextGenerationTimeLeft, u"TextNextGenerationTimeLeft"_s},
    }, LuckyWheelWindowTranslations);
    // These two members are built without a parent by their in-class initialisers, so they are
    // attached to the window here.
    textWonItem.setParent(this);
    textDescription.setParent(this);
    connect(&buttonStart, &Ui::ButtonElement::clicked, this, &LuckyWheelWindow::ButtonStart_Clicked);
    connect(&buttonClose, &Ui::ButtonElement::clicked, this, &LuckyWheelWindow::Close);
    connect(&wheel, &LuckyWheel::OnSelectedItemChanged, this, &LuckyWheelWindow::OnSpinEnded);
    Refresh();
}

void LuckyWheelWindow::Show(EscHandlerWindow* caller)
{
    EscHandlerWindow::Show(caller);
    Trans::RefreshTranslatedTextsUnder(this);
    for (int i = 0; i < LuckyWheel::ITEM_COUNT; ++i)
        wheel.Item(i)->Set(wheel.Item(i)->Item());
    const double angle = Settings::The().LuckyWheelAngle;
    wheel.ResultAngle = angle;
    wheel.SetRotationAngle(angle);
    wheel.InitTextPointer();
    // An extra letter in the profile means a prize is already held, so the window opens on it
    // instead of on the loading text.
    SetState(Session::UserProfile().ExtraLetter.isEmpty() ? States::Downloading : States::YouGotAnItem);
    // The first show downloads even with a prize held, because nextGenerationUTC is still empty
    // and there would be no countdown. The answer then leads back to YouGotAnItem if the server
    // says to wait.
    if (state == States::Downloading || firstShow)
        Download();
    firstShow = false;
}

void LuckyWheelWindow::Close()
{
    EscHandlerWindow::Close();
    wheel.Stop(false);
    Settings::The().SaveSettings();
    // Closing during the spin still claims the sector the spin was going to end on.
    if (state == States::Rotating && !spinApplied)
        ApplyLuckyWheelItem(wheel.ResultSelectedIndex);
}

void LuckyWheelWindow::Update(const Ui::Frame& frame)
{
    EscHandlerWindow::Update(frame);
    Refresh();
}

void LuckyWheelWindow::SetState(States next)
{
    if (int(next) < 0 || int(next) > int(States::Error))
        throw Common::Error(u"ERROR-1034"_s);
    const bool changed = state != next;
    state = next;
    // The countdown is never negative, so -1 matches no value and makes the next RefreshCountdown
    // write its text again.
    lastLeftSec = -1;
    Refresh();
    // Texts shown by the new state were passed over by the last refresh of the window's texts.
    Trans::RefreshTranslatedTextsUnder(this);
    if (changed)
        Q_EMIT stateChanged();
}

void LuckyWheelWindow::Download()
{
    SetState(States::Downloading);
    WordServiceAgent* agent = WordServiceAgent::The();
    if (!agent) {
        SetState(States::Error);
        return;
    }
    agent->Call<Endpoints::GetLuckyWheelItemList>(
        Trans::Get(Trans::ServiceCall::GetData), this,
        [this](const Responses::LuckyWheelResponse* response) {
            if (!IsOK(response)) {
                // A countdown from a download that failed would count towards nothing.
                nextGenerationUTC.reset();
                SetState(States::Error);
                return;
            }
            // A missing list counts as empty. Sectors beyond the end of a short list keep the
            // items they had, and items beyond ITEM_COUNT are ignored.
            const QList<LuckItem> items = response->Items.value_or(QList<LuckItem>());
            for (int i = 0; i < std::min<qsizetype>(items.size(), LuckyWheel::ITEM_COUNT); ++i)
                wheel.Item(i)->Set(items[i]);
            // At least a second: a wait that has run out already would download again at once.
            nextGenerationUTC = Platform::UtcClock::Now().addSecs(std::max(response->NextGenerationTimeLeftSec, 1));
            if (response->MustWait()) {
                SetState(Session::UserProfile().ExtraLetter.isEmpty() ? States::MustWait : States::YouGotAnItem);
                return;
            }
            // Every new spin starts from angle 0.
            wheel.SetRotationAngle(0);
            wheel.ResultAngle = 0;
            SetState(States::Standby);
        },
        Session::ID());
}

void LuckyWheelWindow::ButtonStart_Clicked()
{
    root.PlayButtonAudio();
    if (state != States::Standby)
        return;
    // Cleared before the state becomes Rotating, since OnSpinEnded and Close claim a sector only
    // when both hold.
    spinApplied = false;
    wheel.StartRotation();
    SetState(States::Rotating);
}

void LuckyWheelWindow::OnSpinEnded()
{
    // The state stays Rotating until the server answers the claim, so spinApplied is what stops a
    // second claim in that time.
    if (state != States::Rotating || spinApplied)
        return;
    ApplyLuckyWheelItem(wheel.SelectedIndex());
}

void LuckyWheelWindow::ApplyLuckyWheelItem(int index)
{
    // Set before the call rather than in its answer, so the spin counts as claimed while the
    // request is under way and also after it fails.
    spinApplied = true;
    WordServiceAgent* agent = WordServiceAgent::The();
    if (!agent) {
        SetState(States::Error);
        return;
    }
    agent->Call<Endpoints::ApplyLuckyWheelItem>(
        Trans::Get(Trans::ServiceCall::SaveData), this,
        [this, index](const Responses::UserProfileResponse* response) {
            // Tested before IsOK, which would log this answer and lead to Error; here it is an
            // ordinary outcome with its own state.
            if (response && response->ErrorCode == ErrorCodes::LuckyWheelMustWait) {
                SetState(States::MustWait);
                return;
            }
            if (!IsOK(response)) {
                SetState(States::Error);
                return;
            }
            const LuckyWheelItem* won = wheel.Item(index);
            // The name and the profile are stored before SetState, because its Refresh shows the
            // name at once.
            Settings::The().LuckyWheelLastWonItemName = won ? LuckyWheelItem::FullNameOf(won->Item()) : u"-"_s;
            Session::RefreshFrom(response->UserProfile);
            SetState(States::YouGotAnItem);
        },
        Session::ID(), qint32(index));
}

QString LuckyWheelWindow::CountdownText(qint64 secondsLeft, const QString& daysFormat)
{
    const qint64 left = std::max<qint64>(secondsLeft, 0);
    const qint64 days = left / 86400;
    // For 93784 seconds, days is 1, then 26 % 24 = 2 hours, 1563 % 60 = 3 minutes and 4 seconds,
    // giving "1 d 02:03:04" with the English format.
    const QString time = TwoDigits(left / 3600 % 24) + u':' + TwoDigits(left / 60 % 60) + u':' + TwoDigits(left % 60);
    return days > 0 ? QString(daysFormat).replace(u"{0}"_s, QString::number(days)) + u' ' + time : time;
}

void LuckyWheelWindow::Refresh()
{
    buttonStart.SetVisible(state == States::Standby);
    textLoading.SetVisible(state == States::Downloading);
    RefreshCountdown();

    const bool showsPrize = state == States::YouGotAnItem || state == States::MustWait;
    textWonItem.SetVisible(showsPrize);
    textDescription.SetVisible(showsPrize);
    // The name comes from the settings, while the description follows the sector now selected on
    // the wheel.
    textWonItem.SetText(Settings::The().LuckyWheelLastWonItemName);
    textWonItem.SetColor(SkinColor(state == States::YouGotAnItem ? Source::PrimaryColorI : Source::PrimaryColor));
    textDescription.SetText(Description());
    textDescription.SetColor(SkinColor(state == States::MustWait ? Source::ErrorColor : Source::BackgroundColorI));
}

void LuckyWheelWindow::RefreshCountdown()
{
    // Error counts too: a failed claim keeps the known time, so its countdown goes on, while a
    // failed download has cleared it.
    const bool counts = state == States::YouGotAnItem || state == States::MustWait || state == States::Error;
    textNextGenerationTimeLeft.SetVisible(counts && nextGenerationUTC);
    if (!counts || !nextGenerationUTC)
        return;
    const qint64 leftMs = Platform::UtcClock::Now().msecsTo(*nextGenerationUTC);
    // Whole seconds rounded up, so that 00:00:00 is the moment itself.
    const qint64 left = leftMs <= 0 ? 0 : (leftMs + 999) / 1000;
    // Download enters Refresh again through SetState, but Downloading is not a counting state, so
    // the nested call ends at the check above. A hidden window does not download; it stays at zero
    // until a refresh finds it visible.
    if (left == 0 && Visible()) {
        Download();
        return;
    }
    // Refresh runs on every frame, but the text changes only once a second.
    if (left == lastLeftSec)
        return;
    lastLeftSec = left;
    const QString days = LuckyWheelWindowTranslations(u"DaysFormat"_s).value(int(Trans::CurrentLanguage()));
    textNextGenerationTimeLeft.SetStringFormatParameters({CountdownText(left, days)});
    textNextGenerationTimeLeft.Refresh();
}

QString LuckyWheelWindow::Description() const
{
    if (state == States::MustWait)
        return Trans::Get(Trans::LuckyWheel::DescriptionAlreadyUsed);
    if (state != States::YouGotAnItem)
        return QString();
    const LuckyWheelItem* shown = wheel.SelectedItem();
    // No selected sector is treated like an empty one and gives no description.
    switch (shown ? shown->Item().Type : LuckItem::Types::None) {
    case LuckItem::Types::None: return QString();
    case LuckItem::Types::Letter: return Trans::Get(Trans::LuckyWheel::DescriptionLetter);
    case LuckItem::Types::Multiplier: return Trans::Get(Trans::LuckyWheel::DescriptionMultiplier);
    case LuckItem::Types::Star: return Trans::Get(Trans::LuckyWheel::DescriptionStar);
    }
    // Reached only by a type that none of the cases names.
    throw Common::Error(u"ERROR-1031"_s);
}

} // namespace Quibblix::Windows::Wheel
