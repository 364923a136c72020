// The game screen's own cost: one frame of a practice round (every per-frame update and the
// view's change check, nothing drawn) and applying a party record of seven users (the scoreboard
// rebuilt, the sound cues compared, the next poll scheduled). The real scene runs offscreen on the
// small test dictionary.
#include "app/root/PackagedResources.h"
#include "app/root/Session.h"
#include "client/scene/GameScene.h"
#include "platform/AppDataFolder.h"
#include "platform/UtcClock.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

using namespace Quibblix;
using namespace Qt::StringLiterals;

namespace {

using Common::Party;

// A practice round open on the scene's game screen; the clock is pinned, so the round never ends.
struct OpenPractice {
    QTemporaryDir data;
    std::unique_ptr<Scene::GameScene> scene;

    OpenPractice()
    {
        Platform::AppDataFolder::SetPath(data.path());
        Platform::UtcClock::SetNow(QDateTime(QDate(2026, 12, 23), QTime(20, 0), Qt::UTC));
        Root::PackagedResources::UseFolder(QStringLiteral(QUIBBLIX_FIXTURES_DIR "/game"));
        scene = std::make_unique<Scene::GameScene>();
        scene->Start();
        scene->FrameLoop().Stop();
        while (scene->Root().CurrentDictionaryState() == Root::ProgramGlobal::DictionaryStates::Loading) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        scene->OfflineGameController().Show(&scene->LoginWindow());
    }
};

void GameScreenFrameDuringRound(benchmark::State& state)
{
    OpenPractice practice;
    GameScreen::OfflineGameController& game = practice.scene->OfflineGameController();
    Ui::Frame frame;
    frame.DeltaTime = frame.UnscaledDeltaTime = 1.0 / 60;
    for (auto _ : state) {
        ++frame.FrameCount;
        frame.Time = frame.UnscaledTime = frame.FrameCount / 60.0;
        game.Update(frame);
    }
    state.counters["letters"] = static_cast<double>(game.WordEntry().LetterFolder.Count());
}
BENCHMARK(GameScreenFrameDuringRound);

Party SevenUsers(const Party& practice)
{
    Party party;
    party.SetState(Party::States::RoundPlaying);
    party.SetLetters(practice.Letters());
    party.SetTimeToEnterNextStateUTC(practice.TimeToEnterNextStateUTC());
    party.SetRoundIndex(2);
    party.SetMaxRoundIndex(5);
    for (int i = 0; i < 7; ++i) {
        auto user = std::make_unique<Party::User>();
        user->UserName = i == 0 ? Root::Session::UserName() : u"Player number %1"_s.arg(i);
        user->SetRoundScore(10 * i);
        user->SetPartyScore(100 - i);
        user->SetRankPosition(1000 * i + 17);
        party.UserList.push_back(std::move(user));
    }
    return party;
}

void GameScreenApplySevenUserRecord(benchmark::State& state)
{
    OpenPractice practice;
    GameScreen::OfflineGameController& game = practice.scene->OfflineGameController();
    Root::Session::SetUserNamePasswordHashLanguage(u"Anna"_s, QString(), Common::Languages::English);
    const Party record = SevenUsers(*game.GetParty());
    int score = 0;
    for (auto _ : state) {
        // Every record arrives as a new object with a new score, as a poll answer does.
        auto next = std::make_shared<Party>(record);
        next->UserList[1]->SetRoundScore(++score % 200);
        game.RefreshPartyUIFrom(next);
        benchmark::DoNotOptimize(game.ScoreBoardText().size());
    }
}
BENCHMARK(GameScreenApplySevenUserRecord);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ALSOFT_DRIVERS", "null");
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(u"Basic"_s);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
