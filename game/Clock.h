#pragma once

#include "ui/elements/TextElement.h"
#include "game/GameAudio.h"

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <optional>
#include <vector>

namespace Quibblix::Game {

// The round's countdown in m:ss. It follows the server's clock, so that every player sees the
// same end; marked seconds near the end flash in their colour and sound once, and the end itself
// flashes once more.
class Clock {
public:
    struct ClockEvent {
        int TimeSec = 0;
        QColor Color = Qt::white;
        std::optional<GameAudio> Audio;
    };

    struct ClockEventList {
        std::vector<ClockEvent> Items;
        // The first event at that second; none when the second is not marked.
        const ClockEvent* GetItemAt(int timeSec) const;
    };

    // Length of a flash.
    static constexpr float COLOR_BLINK_SEC = 0.6f;

    // soundOn: the player's clock sound switch, which the owner keeps current.
    Clock(IGameAudio& audio, const bool& soundOn);

    // The game screen sets it to the colour of its round title.
    QColor ColorDefault = Qt::white;
    QColor LastBlinkColor{0xCC, 0x88, 0xFF};
    bool SyncToServerTime = true;
    ClockEventList EventList = DefaultEventList();
    // The element the view binds to: the m:ss, its colour (alpha first, as the view reads it) and
    // whether it is shown.
    Ui::TextElement ClockText{QStringLiteral("Clock")};
    QColor ClockColor() const { return QColor::fromString(ClockText.Color()); }
    // Shown while the count is in its marked seconds: the flash alone tells the warning by
    // colour, and only for a moment, so the view adds a mark that stays until the end.
    Ui::Element ClockWarning{QStringLiteral("ClockWarning")};

    // The screen's marked seconds: the last ten tick in amber, the last five in red with a
    // sharper tick.
    static ClockEventList DefaultEventList();

    bool IsOn() const { return isOn; }
    bool SoundIsOn() const { return soundOn; }
    const QDateTime& EndTimeUTC() const { return endTimeUTC; }

    // serverUtcNowEstimated is only read when SyncToServerTime is set; the offset between the two
    // clocks stays fixed until the next start.
    void StartCountDown(const QDateTime& endTimeUTC, const QDateTime& deviceUtcNow,
                        const QDateTime& serverUtcNowEstimated);
    void Stop() { isOn = false; }
    // Every frame.
    void Update(const QDateTime& deviceUtcNow);

    QColor GetColorAt(double timeLeftSec) const;
    QColor GetColorBaseAt(int timeLeftSec) const;
    QColor GetLastBlinkColor(double timeLeftSec) const;
    void PlaySoundsAt(int timeLeftSec);
    void PlayAudioClipIfNotBanned(std::optional<GameAudio> clip, int timeLeftSec);

private:
    IGameAudio& audio;
    const bool& soundOn;
    bool isOn = false;
    qint64 differenceBetweenCurrentTimeAndMyDateTimeUTCNowMs = 0;
    QDateTime endTimeUTC;
    QHash<GameAudio, int> soundClipPlayedAtTimeLeftSec;
    int lastTimeLeftSec = 0;
};

} // namespace Quibblix::Game
