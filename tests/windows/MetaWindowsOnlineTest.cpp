/*
 * Drives the client's windows against a running server process through one long story. The fixture
 * holds the server's settings, starts it, creates two accounts with operator commands and points
 * the scene at the port and thumbprint the server reports. The single test then runs in stages
 * that build on each other: hints earned by sharing pay for a watched word, the party leaves an
 * unknown word behind, that word is proposed, and the finished party fills the leaderboard. The
 * session's user profile carries state from stage to stage, so their order can't be changed
 * freely.
 */
#include "app/root/Session.h"
#include "common/AnagramDictionary.h"
#include "game/screen/OnlineSceneTest.h"
#include "platform/DeviceInfo.h"
#include "server/support/ServerProcess.h"
#include "ui/Skin.h"

#include <QProcess>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Common::Languages;
using Common::Party;
using States = Party::States;
namespace Endpoints = Wire::Endpoints;
namespace Responses = Common::Responses;
using Root::Session;

const QString ACCOUNT_PASSWORD = u"Secret-pass-123"_s;

// The real game server with short parties and two bots, and the real scene on it: a player
// watches a word, plays a party in which the word is pointed out and a word the dictionary lacks
// is typed, proposes that word, and another player looks at the leaderboard.
class MetaWindowsOnlineTest : public OnlineSceneTest {
protected:
    SceneFixture::Setup Setup() const override
    {
        SceneFixture::Setup setup = OnlineSceneTest::Setup();
        setup.ScreenshotFolder = u"windows"_s;
        return setup;
    }
    void SetUp() override
    {
        OnlineSceneTest::SetUp();
        ASSERT_TRUE(server.Start()) << server.Output().toStdString();
        ASSERT_TRUE(Admin({u"add-user"_s, u"--name"_s, u"Anna"_s}, ACCOUNT_PASSWORD + u"\n"_s));
        ASSERT_TRUE(Admin({u"add-user"_s, u"--name"_s, u"Bobby"_s}, ACCOUNT_PASSWORD + u"\n"_s));
        UseServer(u"https://127.0.0.1:%1/"_s.arg(server.Port()), server.Thumbprint());
    }
    void TearDown() override
    {
        // The current skin is static and outlives the scene. Putting it back here also covers a
        // test that an assertion ended while Screenshots had the second skin on.
        Ui::Skins::Skin::SetCurrentSkin(0);
        OnlineSceneTest::TearDown();
    }

    // An operator's command on the server's data folder; its output.
    std::optional<QString> Admin(const QStringList& arguments, const QString& input = {})
    {
        QProcess command;
        command.start(QStringLiteral(QUIBBLIX_SERVER_EXE),
                      QStringList{u"--data"_s, QString::fromStdString(server.DataFolder().string())} + arguments);
        command.write(input.toUtf8());
        // Closing the channel sends end-of-file, so a command that reads its input to the end does
        // not wait until the timeout.
        command.closeWriteChannel();
        // A command that can't start, runs past ten seconds or exits with a code other than 0
        // gives nullopt. Empty output from a successful command is still a value, which is what
        // the callers' ASSERT_TRUE tests.
        if (!command.waitForFinished(10'000) || command.exitCode() != 0)
            return std::nullopt;
        return QString::fromUtf8(command.readAllStandardOutput());
    }

    void LogIn(const QString& name)
    {
        const auto login = Await<Responses::LoginResponse>([&](auto callback) {
            scene->ServiceAgent().Call<Endpoints::Login>(
                {}, &scene->LoginWindow(),
                Common::Requests::LoginRequest(name, ACCOUNT_PASSWORD, {}, Languages::English, scene->Root().ClientOS(),
                                               Platform::DeviceInfo::AppVersion()),
                callback);
        });
        ASSERT_TRUE(login && login->ErrorCode == Responses::ErrorCodes::OK);
        Session::RefreshFrom(*login);
        scene->LoginWindow().Hide();
        scene->MainMenu().Show(&scene->LoginWindow());
        Frame();
    }

    // Each window in two skins and two languages.
    void Screenshots(const QString& name, const std::function<void()>& refresh, const std::function<bool()>& ready)
    {
        // Skin and language are paired, which gives two pictures per window and not four.
        const std::pair<Ui::Skins::SkinName, Languages> looks[] = {{Ui::Skins::SkinName::DarkCurves, Languages::English},
                                                                    {Ui::Skins::SkinName::Snow, Languages::Deutsch}};
        for (const auto& [skin, language] : looks) {
            Ui::Skins::Skin::SetCurrentSkin(skin);
            Session::SetLanguage(language);
            // The refresh comes after both settings have changed, so the window is filled again
            // under them; ready then holds the picture back until the window can be shown.
            refresh();
            ASSERT_TRUE(Until(ready, "the window ready"));
            Frames(0.3);
            scene->ServerTooltip().HideImmediatelly();
            Frame();
            Screenshot(u"%1-%2-%3"_s.arg(name, Ui::Skins::SkinNameText(skin), Common::LanguageIsoCode(language)));
        }
        // The steps after the pictures compare English text and go on using the window, so skin 0
        // and English are set again and the window is waited for once more.
        Ui::Skins::Skin::SetCurrentSkin(0);
        Session::SetLanguage(Languages::English);
        refresh();
        ASSERT_TRUE(Until(ready, "the window ready"));
    }

    // One ten-second round and two seconds after it fit well within the forty seconds the test
    // allows from the start of play to the party's end. The object is made with the fixture, but
    // the process starts in SetUp.
    Tests::ServerProcess server{uR"([parties]
round_time_sec = 10
rounds = 1
warm_up_shorter_by_sec = 0
round_ended_time_sec = 2
min_pause_sec = 0
[bots]
count = 2
join_after_sec = 0
)"_s};
};

TEST_F(MetaWindowsOnlineTest, AWatchedWordIsPointedOutAnUnknownWordIsProposedAndTheLeaderboardListsThePlayers)
{
    Net::WordServiceAgent& agent = scene->ServiceAgent();
    Common::AnagramDictionary& dictionary = *scene->Root().CurrentAnagramDictionary();
    LogIn(u"Anna"_s);
    // Shares pay achievement levels, and levels pay hints.
    for (int i = 0; i < 5; ++i) {
        const auto shared = Await<Responses::UserProfileResponse>(
            [&](auto callback) { agent.Call<Endpoints::PressedShareApp>({}, &scene->MainMenu(), callback, Session::ID()); });
        ASSERT_TRUE(shared && shared->ErrorCode == Responses::ErrorCodes::OK);
        Session::RefreshFrom(shared->UserProfile);
    }
    const int hints = Session::UserProfile().HintCount;
    // Watching costs one hint per letter and the loop below takes no watched word under three
    // letters, so fewer than three hints would leave nothing to buy.
    ASSERT_GE(hints, 3);

    // Joined before the watched word is chosen, because the words must come from this party's
    // letters. The same answer opens the game screen further down, without a second join.
    const auto joined = Await<Responses::JoinPartyResponse>(
        [&](auto callback) { agent.Call<Endpoints::JoinPartyAny>({}, &scene->MainMenu(), callback, Session::ID(), Languages::English); });
    ASSERT_TRUE(joined && joined->ErrorCode == Responses::ErrorCodes::OK && joined->Party);
    const QString letters = joined->Party->Letters();
    QString watched;
    QStringList others;
    // The first word of three letters or more that the hints can pay for is watched; two more
    // words, even ones too long or too short to watch, go to others. With 4 hints and words of 5,
    // 4 and 3 letters in that order, the 4-letter word is watched and the other two are typed
    // later.
    for (const QString& word : dictionary.GetSubWordsOf(letters)) {
        if (watched.isEmpty() && word.size() >= 3 && word.size() <= hints)
            watched = word;
        else if (others.size() < 2 && word != watched)
            others.append(word);
    }
    QString unknown;
    // Three different positions are joined, so the word can be laid from the dealt letters, and
    // the first result the dictionary lacks ends all three loops. From CATS the order of trial is
    // CAT, CAS, CTA and so on.
    for (int i = 0; i < letters.size() && unknown.isEmpty(); ++i)
        for (int j = 0; j < letters.size() && unknown.isEmpty(); ++j)
            for (int k = 0; k < letters.size() && unknown.isEmpty(); ++k)
                if (const QString three = QString(letters[i]) + letters[j] + letters[k];
                    i != j && j != k && i != k && !dictionary.Contains(three))
                    unknown = three;
    ASSERT_FALSE(watched.isEmpty() || unknown.isEmpty() || others.size() < 2) << letters.toStdString();

    // Watching the word: typed in lower case, priced by its length, paid on the server.
    Windows::WatchedWords::WatchedWordsWindow& watchedWindow = scene->WatchedWordsWindow();
    watchedWindow.Show(&scene->MainMenu());
    Frame();
    Click(Item(u"WordInputField"_s));
    Type(watched.toLower());
    EXPECT_EQ(watchedWindow.WordInputField()->Text(), watched);
    EXPECT_TRUE(watchedWindow.ButtonAdd()->Label()->Text().contains(QString::number(watched.size())));
    Click(Item(u"ButtonAdd"_s));
    // The word is waited for because the list changes after the server's answer; the profile has
    // paid by then. With 5 hints and a 4-letter word, 1 is left.
    ASSERT_TRUE(Until([&] { return watchedWindow.WatchedWordList()->Items() == QStringList{watched}; }, "the word watched"));
    EXPECT_EQ(Session::UserProfile().HintCount, hints - watched.size());
    EXPECT_TRUE(watchedWindow.CounterAnimationRunning());
    Frames(0.4);
    Screenshot(u"watched-words-counting"_s);
    ASSERT_TRUE(Until([&] { return !watchedWindow.CounterAnimationRunning(); }, "the counter's end"));
    EXPECT_EQ(watchedWindow.AvailableHintCountText()->Text(), QString::number(hints - watched.size()));
    // Once more: already watched, nothing sent.
    Click(Item(u"WordInputField"_s));
    Type(watched.toLower());
    Click(Item(u"ButtonAdd"_s));
    EXPECT_TRUE(watchedWindow.ErrorMessageWordAlreadyWatched().Visible());
    Screenshots(u"watched-words"_s, [&] { watchedWindow.Refresh(); }, [] { return true; });
    watchedWindow.Close();

    // The party: the unknown word and two words, then the watched word lights up.
    GameScreen::OnlineGameController* game = this->game;
    game->Show(&scene->MainMenu(), *joined, Session::UserProfile().ExtraLetter);
    ASSERT_TRUE(Until([&] { return game->GetParty() && game->GetParty()->State() == States::RoundPlaying; }, "the round"));
    // None of the three is the watched word, so the highlight can't come from having typed it. The
    // unknown word also has to be refused here to appear among the recent words that are proposed
    // later.
    for (const QString& word : QStringList{unknown, others[0], others[1]}) {
        Type(word.toLower());
        Press(Qt::Key_Return);
        Frames(0.2);
    }
    EXPECT_EQ(game->WordEntry().HighlightedWord(), watched);
    Screenshot(u"watched-word-pointed-out"_s);
    EXPECT_EQ(scene->UnknownWordsWindow().RecentWords(Languages::English), QStringList{unknown});
    ASSERT_TRUE(Until([&] { return game->GetParty() && game->GetParty()->State() == States::PartyEnded; }, "the party's end",
                      40s));
    game->ButtonBack_Clicked();
    ASSERT_TRUE(Until([&] { return scene->MainMenu().Visible(); }, "back in the menu"));

    // Removing the only watched word, after the question; the hints stay spent.
    const int hintsLeft = Session::UserProfile().HintCount;
    watchedWindow.Show(&scene->MainMenu());
    Frame();
    Click(Item(u"ButtonRemove0"_s));
    ASSERT_TRUE(watchedWindow.DeleteWatchedWordPopupWindow().Visible());
    watchedWindow.DeleteWatchedWordPopupWindow().ButtonOK_Clicked();
    ASSERT_TRUE(Until([&] { return watchedWindow.WatchedWordList()->Items().isEmpty(); }, "the word removed"));
    EXPECT_EQ(Session::UserProfile().WatchedWords, QString());
    // The count is compared with one taken after the party, just before the removal, so whatever
    // the party changed in the hints plays no part.
    EXPECT_EQ(Session::UserProfile().HintCount, hintsLeft);
    watchedWindow.Close();

    // Proposing the unknown word: the confirmations first, then the server keeps it.
    Windows::UnknownWords::UnknownWordsWindow& unknownWindow = scene->UnknownWordsWindow();
    unknownWindow.Show(&scene->MainMenu());
    ASSERT_TRUE(Until([&] { return unknownWindow.DictionaryWordMultiList()->Visible(); }, "the dictionary sorted"));
    EXPECT_EQ(unknownWindow.RecentWordMultiList()->Items(), QStringList{unknown});
    unknownWindow.RecentWordMultiList()->Choose(0);
    Windows::UnknownWords::SubmitUnknownWordPopupWindow& popup = unknownWindow.SubmitPopupWindow();
    ASSERT_TRUE(popup.Visible());
    Frame();
    Screenshot(u"unknown-word-confirmations"_s);
    Click(Item(u"ButtonSubmit"_s));
    EXPECT_TRUE(popup.Visible()) << "nothing ticked, nothing sent";
    for (Ui::ToggleElement* toggle : popup.Toggles())
        if (toggle->Visible() && toggle != &popup.ToggleIDontCare() && toggle != &popup.ToggleTrustedUnknownWordSubmitter())
            toggle->Toggle(true);
    Click(Item(u"ButtonSubmit"_s));
    EXPECT_FALSE(popup.Visible());
    ASSERT_TRUE(Until([&] { return unknownWindow.RecentWords(Languages::English).isEmpty(); }, "the word proposed"));
    // A dictionary word found by the search is reported with its mark.
    Click(Item(u"SearchWordInputField"_s));
    Type(watched.toLower());
    ASSERT_TRUE(unknownWindow.ButtonReportUnwantedWord()->Visible());
    Click(Item(u"ButtonReportUnwantedWord"_s));
    ASSERT_TRUE(Until([&] { return unknownWindow.SearchWordInputField()->Text().isEmpty(); }, "the report sent"));
    // The stored words are read by a separate command on the data folder, which shows that the
    // server kept them and not just that the windows emptied their fields.
    const auto stored = Admin({u"unknown-words"_s, u"--language"_s, u"EN"_s});
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->contains(unknown)) << stored->toStdString();
    EXPECT_TRUE(stored->contains(watched)) << stored->toStdString();
    Screenshots(u"unknown-words"_s, [&] { unknownWindow.Show(&scene->MainMenu()); },
                [&] { return unknownWindow.DictionaryWordMultiList()->Visible(); });
    unknownWindow.Close();

    // Another player's leaderboard: Anna played and is listed; Bob follows as the extra entry, chosen.
    LogIn(u"Bobby"_s);
    Windows::Ranking::RankingWindow& ranking = scene->RankingWindow();
    ranking.Show(&scene->MainMenu());
    ASSERT_TRUE(Until([&] { return ranking.RankingList()->Visible(); }, "the leaderboard"));
    Windows::Ranking::TopUserMultiList& list = *ranking.RankingList();
    // Two rows: the party's bots are not listed, and Bobby, who has played nothing, is there as
    // the player looking.
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.At(0).UserName(), u"Anna"_s);
    EXPECT_EQ(list.At(0).TextRankPosition(), u"1"_s);
    EXPECT_EQ(list.At(1).UserName(), u"Bobby"_s);
    EXPECT_EQ(list.SelectedIndex(), 1);
    EXPECT_EQ(ranking.Profile().TextUserName()->Text(), u"Bobby"_s);
    EXPECT_FALSE(ranking.ProfileAlphaPopupWindow().Visible());
    Screenshots(u"ranking"_s, [&] { ranking.Refresh(); }, [&] { return ranking.RankingList()->Visible(); });

    Click(Item(u"RankingRow0"_s));
    EXPECT_TRUE(ranking.ProfileAlphaPopupWindow().Visible());
    EXPECT_EQ(ranking.Profile().TextUserName()->Text(), u"Anna"_s);
    Frames(1.0);
    Screenshot(u"ranking-profile"_s);
    ranking.ProfileAlphaPopupWindow().Close();
    EXPECT_EQ(list.Count(), 2) << "closing the profile keeps the list";
    EXPECT_TRUE(list.Visible());
}

} // namespace
} // namespace Quibblix::Test
