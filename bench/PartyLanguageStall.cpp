// How long the main thread stalls when the online game screen opens a party in another language
// than the current one (English), joined from the menu a moment after it appeared: the longest
// frame on the menu before, the time Show takes, the longest frame after it until the party's
// dictionary is ready, and the first sub-word query once it is (a hint, the missed words), which
// sorts by a table that a load on the main thread leaves to that query to build. Each language
// runs in a fresh process of this program, since a dictionary once loaded stays for the whole run.
// The real scene runs offscreen on the packaged dictionaries; its server is a closed port on
// 127.0.0.1, so the screen's calls fail at once.
#include "app/Settings.h"
#include "app/root/Session.h"
#include "client/scene/GameScene.h"
#include "common/Languages.h"
#include "platform/AppDataFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Quibblix;
using namespace Qt::StringLiterals;

namespace {

using Common::Languages;
using Common::Party;
using States = Root::ProgramGlobal::DictionaryStates;

constexpr double FRAME_SEC = 1.0 / 60;

double Msec(const QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e6; }

void WaitForDictionary(Scene::GameScene& scene)
{
    while (scene.Root().CurrentDictionaryState() == States::Loading) {
        QCoreApplication::processEvents();
        QThread::msleep(2);
    }
}

// A warm-up round of a party in the language with the session's user in it.
Common::Responses::PollPartyResponse JoinAnswer(Languages language)
{
    Common::Responses::PollPartyResponse answer;
    Party party;
    party.SetLanguage(language);
    party.SetState(Party::States::RoundPlaying);
    party.SetLetters(u"ABCDEFGHI"_s);
    party.SetMaxRoundIndex(3);
    party.SetTimeToEnterNextStateUTC(QDateTime::currentDateTimeUtc().addSecs(60));
    auto user = std::make_unique<Party::User>();
    user->UserName = Root::Session::UserName();
    party.UserList.push_back(std::move(user));
    answer.Party = std::move(party);
    return answer;
}

// Prints "longest_menu_frame_ms show_ms longest_frame_ms ready_after_ms first_query_ms" for one
// party in the language.
int MeasureOne(Languages language)
{
    QTemporaryDir data;
    Platform::AppDataFolder::SetPath(data.path());
    Scene::GameScene scene;
    scene.Start();
    scene.FrameLoop().Stop();
    Root::Session::SetUserNamePasswordHashLanguage(u"Anna"_s, QString(), Root::Session::Language());
    scene.Root().ChangeLanguage(nullptr, Languages::English, true);
    WaitForDictionary(scene);
    App::Settings::The().ServerUrl = u"https://127.0.0.1:9/"_s;
    // The party is joined from the menu, as a player does, some time after it appeared.
    scene.LoginWindow().Hide();
    scene.MainMenu().Show(&scene.LoginWindow());
    QElapsedTimer step;
    step.start();
    QElapsedTimer onMenu;
    onMenu.start();
    double longestMenuFrameMs = 0;
    while (onMenu.elapsed() < 1500) {
        step.restart();
        QCoreApplication::processEvents();
        scene.FrameLoop().Step(FRAME_SEC);
        longestMenuFrameMs = std::max(longestMenuFrameMs, Msec(step));
        QThread::msleep(2);
    }

    const auto answer = JoinAnswer(language);
    QElapsedTimer sinceShow;
    sinceShow.start();
    step.restart();
    scene.GameController().Show(&scene.MainMenu(), answer, QString());
    const double showMs = Msec(step);
    double longestFrameMs = 0;
    double readyAfterMs = -1;
    while (sinceShow.elapsed() < 2000) {
        step.restart();
        QCoreApplication::processEvents();
        scene.FrameLoop().Step(FRAME_SEC);
        longestFrameMs = std::max(longestFrameMs, Msec(step));
        if (readyAfterMs < 0 && scene.Root().CurrentDictionaryState() != States::Loading)
            readyAfterMs = Msec(sinceShow);
        QThread::msleep(2);
    }
    if (scene.Root().CurrentDictionaryState() != States::Ready)
        return 1;
    step.restart();
    scene.Root().CurrentAnagramDictionary()->GetSubWordsOf(u"ABCDEFGHI"_s);
    const double firstQueryMs = Msec(step);
    std::printf("%.1f %.1f %.1f %.1f %.1f\n", longestMenuFrameMs, showMs, longestFrameMs, readyAfterMs, firstQueryMs);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ALSOFT_DRIVERS", "null");
    if (argc == 3 && QByteArray(argv[1]) == "--language") {
        QGuiApplication application(argc, argv);
        QQuickStyle::setStyle(u"Basic"_s);
        return MeasureOne(static_cast<Languages>(QByteArray(argv[2]).toInt()));
    }
    QCoreApplication application(argc, argv);
    const int runs = argc == 2 ? QByteArray(argv[1]).toInt() : 5;
    std::printf("party language | longest frame on the menu before (ms) | Show (ms) | longest frame after it (ms) | dictionary ready after (ms) | first sub-word query (ms)   [median of %d runs]\n", runs);
    // English, the current language, for the screen's own cost: its view is made at its first showing.
    for (const Languages language : {Languages::English, Languages::Magyar, Languages::Deutsch, Languages::Espanol}) {
        std::vector<double> columns[5];
        for (int run = 0; run < runs; ++run) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(), {u"--language"_s, QString::number(int(language))});
            if (!child.waitForFinished(60'000) || child.exitCode() != 0) {
                std::fprintf(stderr, "the run for language %d failed\n", int(language));
                return 1;
            }
            const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
            for (int i = 0; i < 5 && i < figures.size(); ++i)
                columns[i].push_back(figures[i].toDouble());
        }
        std::printf("%s", Common::LanguageIsoCode(language).toUtf8().constData());
        for (auto& column : columns) {
            std::sort(column.begin(), column.end());
            std::printf(" | %.1f", column[column.size() / 2]);
        }
        std::printf("\n");
    }
    return 0;
}
