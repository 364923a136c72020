/*
 * Thin adapters give the game rules what they need from the application: the offensive-word
 * setting and list, sounds, frame-rate votes and text widths. Each call is translated and
 * forwarded at once, and nothing is cached, so a changed setting or word list counts from the next
 * call. Sounds pass through a table that turns the clip's enum value into the name handed to the
 * clip player.
 */
#include "game/screen/GameServices.h"

#include "app/Settings.h"
#include "app/root/ProgramGlobal.h"
#include "platform/text/RichTextLayout.h"
#include "ui/FPSController.h"

using namespace Qt::StringLiterals;

namespace Quibblix::GameScreen {

namespace {

// The value itself is the index, so a table must list its names in the enum's numeric order. A
// negative value becomes a huge size_t and, like one past the end, gives an empty string.
template <class Enum>
QString EnumText(Enum value, const char* const* names, size_t count)
{
    const auto index = static_cast<size_t>(value);
    return index < count ? QString::fromLatin1(names[index]) : QString();
}

} // namespace

bool NastyWordFilter::HideNastyWords() const
{
    return App::Settings::The().HideNastyWords;
}

bool NastyWordFilter::IsNastyWord(const QString& word) const
{
    return root.CurrentNastyWordCollection().Contains(word);
}

// The urgent tick borrows the ordinary tick's clip at pitch 1.5, so its own name in the table is
// not played from here. Without a buttonClick the button sounds through the clip player like the
// rest.
void GameSounds::Play(Game::GameAudio clip)
{
    // The urgent tick is the ordinary tick, higher: the last seconds sound sharper.
    if (clip == Game::GameAudio::ClockTickUrgentAudio)
        player(ClipName(Game::GameAudio::ClockTickAudio), 1.5f);
    else if (clip == Game::GameAudio::ButtonAudio && buttonClick)
        buttonClick();
    else
        player(ClipName(clip), 1.0f);
}

void GameSounds::Play(Game::GameplayAudio clip, float pitch)
{
    player(ClipName(clip), pitch);
}

QString GameSounds::ClipName(Game::GameAudio clip)
{
    // Value 11 gives ClockTickAudio and 13 gives nothing; a clip inserted in the enum needs its
    // name at the same place here.
    static const char* const names[] = {"LeadTakeAudio", "LeadLostAudio", "PartyJoinAudio", "PartyLeaveAudio",
                                        "WordSomebodyFoundTheLongestWordAudio", "SomebodyWantsToPlayWithYouAudio",
                                        "RoundEndedAudio", "RoundHasAWinnerAudio", "PartyWonAudio", "PartyLostAudio",
                                        "ButtonAudio", "ClockTickAudio", "ClockTickUrgentAudio"};
    return EnumText(clip, names, std::size(names));
}

QString GameSounds::ClipName(Game::GameplayAudio clip)
{
    static const char* const names[] = {"LetterAudio",      "WordValidAudio", "WordInvalidAudio",
                                        "WordFoundAudio",   "LetterMixAudio", "HintAudio",
                                        "HintFailedAudio",  "RoundStartedAudio", "ResignAudio"};
    return EnumText(clip, names, std::size(names));
}

void FrameRateVotes::AddFPSVote(const void* voter, Rate rate, float durationSec)
{
    if (governor)
        governor->AddFPSVote(voter, rate == Rate::Max ? Ui::FPSVote::Max : Ui::FPSVote::Half, durationSec);
}

void FrameRateVotes::RemoveVotesOf(const void* voter)
{
    if (governor)
        governor->RemoveVotesOf(voter);
}

float FontTextMeasurer::GetTextWidth(const QString& richText)
{
    return static_cast<float>(Platform::Text::FirstLineWidth(richText, font));
}

} // namespace Quibblix::GameScreen
