// The game screen's rules on what one frame and one applied party record cost them.
#include "common/Party.h"
#include "game/Clock.h"
#include "game/FoundWordsList.h"
#include "game/ScoreBoard.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

using namespace Quibblix;
using namespace Qt::StringLiterals;

namespace {

// A fixed moment, so the countdown is computed from the same times on every run.
const QDateTime now(QDate(2026, 12, 23), QTime(20, 0), Qt::UTC);

// The views measure with the text engine; this one counts the characters outside tags, so the
// figures are the rules' own cost on top of whatever the engine's cached measurements cost.
class CharacterWidths : public Game::ITextMeasurer {
public:
    // Counts one unit per character: "<b>Anna</b>" gives 4. An unclosed '<' hides the rest of the
    // text.
    float GetTextWidth(const QString& richText) override
    {
        int width = 0;
        bool inTag = false;
        for (const QChar c : richText) {
            if (c == u'<')
                inTag = true;
            else if (c == u'>')
                inTag = false;
            else if (!inTag)
                ++width;
        }
        return static_cast<float>(width);
    }
};

// Round scores rise from 0 to 60 while party scores fall from 100 to 94, so the two orders are
// opposite. The user at index 3 is the only one not alive.
Common::Party SevenUsers()
{
    Common::Party party;
    party.SetState(Common::Party::States::RoundPlaying);
    party.SetRoundIndex(2);
    party.SetMaxRoundIndex(5);
    for (int i = 0; i < 7; ++i) {
        auto user = std::make_unique<Common::Party::User>();
        user->UserName = u"Player number %1"_s.arg(i);
        user->SetRoundScore(10 * i);
        user->SetPartyScore(100 - i);
        user->SetRankPosition(1000 * i + 17);
        user->SetAlive(i != 3);
        party.UserList.push_back(std::move(user));
    }
    return party;
}

void ScoreBoardRefreshSevenUsers(benchmark::State& state)
{
    CharacterWidths widths;
    Game::ScoreBoard board(widths);
    board.ReInit(40.0f);
    Common::Party party = SevenUsers();
    // Points into the party's own list, so the party must outlive its use and keep this user.
    const Common::Party::User* me = party.UserList.front().get();
    int score = 0;
    for (auto _ : state) {
        // A new score every time, as each applied record brings one.
        party.UserList[1]->SetRoundScore(++score % 200);
        benchmark::DoNotOptimize(board.Refresh(party, me).data());
    }
}
BENCHMARK(ScoreBoardRefreshSevenUsers);

// ReInit runs inside the loop, so its cost is part of the figure and each Refresh follows a fresh
// start. No user is passed as the player's own.
void ScoreBoardFirstRefreshSevenUsers(benchmark::State& state)
{
    CharacterWidths widths;
    Game::ScoreBoard board(widths);
    const Common::Party party = SevenUsers();
    for (auto _ : state) {
        board.ReInit(40.0f);
        benchmark::DoNotOptimize(board.Refresh(party, nullptr).data());
    }
}
BENCHMARK(ScoreBoardFirstRefreshSevenUsers);

// Cues end in an empty call, so no audio work enters the clock's figure.
class Silence : public Game::IGameAudio {
public:
    void Play(Game::GameAudio) override {}
};

void ClockFrame(benchmark::State& state)
{
    Silence audio;
    const bool soundOn = true;
    Game::Clock clock(audio, soundOn);
    clock.StartCountDown(now.addSecs(3600), now, now);
    qint64 ms = 0;
    for (auto _ : state) {
        // Steps 16 ms, about one frame at 60 per second, and wraps to 0 after 218,750 steps. The
        // highest time stays below 3,500 s of the 3,600 s countdown, so the end is never reached.
        ms = (ms + 16) % 3'500'000;
        clock.Update(now.addMSecs(ms));
        benchmark::DoNotOptimize(clock.ClockText.Color());
    }
}
BENCHMARK(ClockFrame);

// Hiding is switched on but no word is nasty, so every word stays in the list and no real lookup
// is timed.
class NoNastyWords : public Game::INastyWordFilter {
public:
    bool HideNastyWords() const override { return true; }
    bool IsNastyWord(const QString&) const override { return false; }
};

// Always answers with an empty list, which keeps the dictionary's search out of the figure.
class NoSubWords : public Game::ISubWordSource {
public:
    QStringList GetSubWordsOf(const QString&) const override { return {}; }
};

void FoundWordsFortyWords(benchmark::State& state)
{
    NoNastyWords nasty;
    NoSubWords dictionary;
    Game::FoundWordsList list(nasty, dictionary);
    QStringList words;
    // Every fifth word is HOuSES0 or HOuSES5, in mixed case; the others are the first 2 to 8
    // letters of ANAGRAMS, so i = 1 gives "ANA". The forty words hold only nine different ones.
    for (int i = 0; i < 40; ++i)
        words.append(i % 5 == 0 ? u"HOuSES%1"_s.arg(i % 10) : u"ANAGRAMS"_s.left(2 + i % 7));
    // The same list object is shown the same words each time, so nearly all iterations measure a
    // repeated call, not a first one.
    for (auto _ : state) {
        list.ShowMyFoundWords(words);
        benchmark::DoNotOptimize(list.FoundWordsText.Text().data());
    }
}
BENCHMARK(FoundWordsFortyWords);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Takes the benchmark library's own flags out of the arguments, so it has to come before the
    // run that obeys them.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
