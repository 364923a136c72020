/*
 * Runs a countdown: StartCountDown fixes the end and the clock offset, and each Update then
 * derives the text, warning, colour and sound from the time left. EventList decides which seconds
 * are marked. When the shown second reaches 0 the clock turns itself off, and later updates fade
 * out the last blink colour.
 */
#include "game/Clock.h"

#include "common/DurationStringCache.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Quibblix::Game {

namespace {

// A display second is shown until only 0.01 s of it is left, so 0:00 appears at the very end.
constexpr double DISPLAY_ROUNDING = 0.99;

const QColor WARNING_COLOR{0xFF, 0xB3, 0x00};
const QColor URGENT_COLOR{0xFF, 0x3B, 0x30};

// Blends per channel: f = 0 gives from, f = 1 gives to.
QColor Mixed(const QColor& from, const QColor& to, double f)
{
    return QColor::fromRgbF(static_cast<float>(from.redF() + f * (to.redF() - from.redF())),
                            static_cast<float>(from.greenF() + f * (to.greenF() - from.greenF())),
                            static_cast<float>(from.blueF() + f * (to.blueF() - from.blueF())),
                            static_cast<float>(from.alphaF() + f * (to.alphaF() - from.alphaF())));
}

bool SameColor(const QColor& a, const QColor& b)
{
    const double dr = a.redF() - b.redF();
    const double dg = a.greenF() - b.greenF();
    const double db = a.blueF() - b.blueF();
    const double da = a.alphaF() - b.alphaF();
    // The squared distance is compared with a tiny limit, so rounding in the channels does not
    // make equal colours differ.
    return dr * dr + dg * dg + db * db + da * da < 1e-10;
}

} // namespace

// The first match wins when a second is listed twice. The pointer refers into Items and is valid
// only until the list changes.
const Clock::ClockEvent* Clock::ClockEventList::GetItemAt(int timeSec) const
{
    const auto found =
        std::find_if(Items.begin(), Items.end(), [timeSec](const ClockEvent& item) { return item.TimeSec == timeSec; });
    return found == Items.end() ? nullptr : &*found;
}

Clock::ClockEventList Clock::DefaultEventList()
{
    ClockEventList list;
    // Seconds 10 to 6 warn and 5 to 1 are urgent; 0 has no event, so the end itself makes no
    // sound.
    for (int second = 10; second >= 1; --second) {
        const bool urgent = second <= 5;
        list.Items.push_back({second, urgent ? URGENT_COLOR : WARNING_COLOR,
                              urgent ? GameAudio::ClockTickUrgentAudio : GameAudio::ClockTickAudio});
    }
    return list;
}

Clock::Clock(IGameAudio& audio, const bool& soundOn) : audio(audio), soundOn(soundOn)
{
    ClockText.SetText(Common::DurationStringCache::Get(0));
    ClockWarning.SetVisible(false);
}

void Clock::StartCountDown(const QDateTime& end, const QDateTime& deviceUtcNow, const QDateTime& serverUtcNowEstimated)
{
    isOn = true;
    // Measured once per countdown. If the server is 2 s ahead of the device, the offset is 2000 ms
    // and every Update sees the end 2 s sooner.
    differenceBetweenCurrentTimeAndMyDateTimeUTCNowMs =
        SyncToServerTime ? deviceUtcNow.msecsTo(serverUtcNowEstimated) : 0;
    endTimeUTC = end;
    // Without this, a clip last played at second 10 would stay silent at second 10 of the next
    // countdown.
    soundClipPlayedAtTimeLeftSec.clear();
}

void Clock::Update(const QDateTime& deviceUtcNow)
{
    const QDateTime followedNow = deviceUtcNow.addMSecs(differenceBetweenCurrentTimeAndMyDateTimeUTCNowMs);
    double left = static_cast<double>(followedNow.msecsTo(endTimeUTC)) / 1000.0;
    if (!isOn) {
        ClockText.SetText(Common::DurationStringCache::Get(0));
        lastTimeLeftSec = 0;
        // Here left is not clamped, because the fade needs to know how far past the end the time
        // is.
        ClockText.SetColor((GetLastBlinkColor(left)).name(QColor::HexArgb));
        ClockWarning.SetVisible(false);
        return;
    }
    left = std::max(left, 0.0);
    // 9.5 s left gives 10.49 and shows 10; 9.005 s gives 9.995 and shows 9.
    const int s = static_cast<int>(left + DISPLAY_ROUNDING);
    if (s != lastTimeLeftSec) {
        ClockText.SetText(Common::DurationStringCache::Get(s));
        lastTimeLeftSec = s;
    }
    PlaySoundsAt(s);
    ClockWarning.SetVisible(s > 0 && EventList.GetItemAt(s) != nullptr);
    ClockText.SetColor((GetColorAt(left + DISPLAY_ROUNDING)).name(QColor::HexArgb));
    if (s == 0)
        isOn = false;
}

QColor Clock::GetColorAt(double timeLeftSec) const
{
    const int k = static_cast<int>(std::floor(timeLeftSec));
    const QColor base = GetColorBaseAt(k);
    if (SameColor(base, ColorDefault))
        return ColorDefault;
    // The colour is full when a second begins and fades to the default within COLOR_BLINK_SEC. The
    // caller adds the same rounding as for the text, so the blink starts just as the digit
    // changes.
    const double f = std::clamp(((timeLeftSec - k) - (1.0 - COLOR_BLINK_SEC)) / COLOR_BLINK_SEC, 0.0, 1.0);
    return Mixed(ColorDefault, base, f);
}

QColor Clock::GetColorBaseAt(int timeLeftSec) const
{
    const ClockEvent* event = EventList.GetItemAt(timeLeftSec);
    return event ? event->Color : ColorDefault;
}

QColor Clock::GetLastBlinkColor(double timeLeftSec) const
{
    // At 0 the result is LastBlinkColor, and at -COLOR_BLINK_SEC it has become ColorDefault.
    if (-COLOR_BLINK_SEC <= timeLeftSec && timeLeftSec <= 0.0)
        return Mixed(LastBlinkColor, ColorDefault, std::clamp(timeLeftSec / -COLOR_BLINK_SEC, 0.0, 1.0));
    return ColorDefault;
}

void Clock::PlaySoundsAt(int timeLeftSec)
{
    if (const ClockEvent* event = EventList.GetItemAt(timeLeftSec))
        PlayAudioClipIfNotBanned(event->Audio, event->TimeSec);
}

void Clock::PlayAudioClipIfNotBanned(std::optional<GameAudio> clip, int timeLeftSec)
{
    if (!clip)
        return;
    const auto played = soundClipPlayedAtTimeLeftSec.constFind(*clip);
    // Update may run many times within one second, so a clip is skipped if it was already handled
    // for that second.
    if (played != soundClipPlayedAtTimeLeftSec.constEnd() && *played == timeLeftSec)
        return;
    if (SoundIsOn())
        audio.Play(*clip);
    // Noted even when the sound is off, so turning it on in the middle of a second does not play a
    // late tick.
    soundClipPlayedAtTimeLeftSec.insert(*clip, timeLeftSec);
}

} // namespace Quibblix::Game
