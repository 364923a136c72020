/*
 * Plays rounds to their end and checks the review of their words in the round-ended window. The
 * offline tests use a practice round: its groups by word length, the popup for a chosen word, the
 * layout at several window sizes, the practice of the missed words and, with a generated
 * dictionary, the split of missed words into common and rare. The online test puts two players and
 * two bots into one party on a real server and checks the table of who found what. Each test waits
 * for the round to end before it opens the review.
 */
#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "common/AnagramDictionary.h"
#include "game/screen/OnlineSceneTest.h"
#include "net/wire/Endpoints.h"
#include "net/wire/WireCodec.h"
#include "server/support/HttpsTestClient.h"
#include "server/support/ServerProcess.h"
#include "support/AccessibleNames.h"
#include "support/SceneFixture.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Common::Party;

// A word of the review as its view sees it; empty when the review lacks it.
QVariantMap ReviewWordOf(const GameScreen::RoundReviewModel& review, const QString& bare)
{
    // Found and missed words are two lists in each length group, searched as one. The fields of
    // the empty map returned for an absent word read as invalid values, which turn into false, 0
    // or an empty string.
    for (const QVariant& group : review.Groups())
        for (const QVariant& word : group.toMap().value(u"found"_s).toList() + group.toMap().value(u"missed"_s).toList())
            if (word.toMap().value(u"bare"_s) == bare)
                return word.toMap();
    return {};
}

// The review of a practice round in the real scene, on a fresh English device whose dictionary
// holds the words of TRAINERS (so every round deals those letters), or on the generated one.
class RoundReviewViewTest : public SceneTest {
protected:
    SceneFixture::Setup Setup() const override
    {
        SceneFixture::Setup setup;
        setup.Device.UtcNow = QDateTime(QDate(2026, 12, 26), QTime(9, 0), Qt::UTC);
        // The folder is left unset for the generated dictionary; GeneratedDictionary() is virtual
        // so that a derived fixture decides this here and in SetUp alike.
        if (!GeneratedDictionary())
            setup.Device.PackagedFolder = FixturePath(u"game"_s);
        setup.WindowSize = QSize(430, 800);
        setup.ScreenshotFolder = u"game"_s;
        return setup;
    }

    void SetUp() override
    {
        // A skip in SetUp returns at once and keeps the test body from running, so the null game
        // and review are not touched.
        if (GeneratedDictionary() && !QFile::exists(DictionaryPath(u"dic.EN"_s)))
            GTEST_SKIP() << "no generated English dictionary";
        SceneTest::SetUp();
        game = &scene->OfflineGameController();
        review = game->RoundReviewElement();
        ASSERT_TRUE(fixture->WaitForDictionary());
    }

    virtual bool GeneratedDictionary() const { return false; }

    // A practice round with these words typed, played to its end.
    void PlayRound(const QStringList& typed)
    {
        Click(ItemOf(scene->LoginWindow().ButtonOfflineGame()));
        ASSERT_TRUE(game->Visible());
        Frame();
        for (const QString& word : typed) {
            Type(word);
            Press(Qt::Key_Return);
            Frames(1.5);
        }
        // The practice clock starts at 1:30, so 91 seconds outlast the round even when no word was
        // typed.
        Frames(91);
        ASSERT_EQ(game->GetParty()->State(), Party::States::RoundEnded);
    }

    bool Shown(const QString& name) const
    {
        // The lookup matches by the beginning of the name, so a search for RoundReview may also
        // bring longer names; the exact comparison sorts those out.
        const QList<QQuickItem*> items = fixture->View().VisibleItemsNamedFrom(name);
        return std::any_of(items.begin(), items.end(), [&](const QQuickItem* item) { return item->objectName() == name; });
    }

    QVariantMap Word(const QString& bare) const { return ReviewWordOf(*review, bare); }

    GameScreen::OfflineGameController* game = nullptr;
    GameScreen::RoundReviewModel* review = nullptr;
};

TEST_F(RoundReviewViewTest, APracticeRoundsWordsByLengthWithTheMissedOnesToChooseAndPractise)
{
    // Three words of lengths 4, 8 and 3, each found; the later count of missed words subtracts
    // exactly these three.
    PlayRound({u"star"_s, u"trainers"_s, u"ear"_s});
    ASSERT_TRUE(Shown(u"TabReview"_s)) << "the switch comes with the round's words";
    EXPECT_TRUE(Shown(u"ButtonContinue"_s)) << "the window opens on the result, as before";
    EXPECT_FALSE(Shown(u"RoundReview"_s));
    Click(u"TabReview"_s);
    ASSERT_TRUE(review->ReviewShown());
    EXPECT_TRUE(Shown(u"RoundReview"_s));
    EXPECT_FALSE(Shown(u"ButtonContinue"_s));
    EXPECT_TRUE(review->Players().isEmpty()) << "no table of who found what for a player alone";
    EXPECT_TRUE(EveryControlIsNamed(window->contentItem()));
    EXPECT_FALSE(review->MissedSplit()) << "the fixture's language has no list of common words";

    // Longest first; in each length the found words lead.
    QList<int> lengths;
    for (const QVariant& group : review->Groups())
        lengths.append(group.toMap().value(u"length"_s).toInt());
    // No 7 or 6 in the list: a length without words gets no group.
    EXPECT_EQ(lengths, (QList<int>{8, 5, 4, 3, 2}));
    EXPECT_TRUE(Item(u"ReviewGroup_8"_s)->isVisible());
    const QVariantMap trainers = Word(u"TRAINERS"_s);
    EXPECT_EQ(trainers.value(u"state"_s), u"found"_s);
    EXPECT_TRUE(trainers.value(u"roundWord"_s).toBool());
    // Points are the length squared: 8 * 8 = 64 for TRAINERS, 4 * 4 = 16 for STAR and 5 * 5 = 25
    // for STARE.
    EXPECT_EQ(trainers.value(u"points"_s), 64);
    EXPECT_EQ(Word(u"STAR"_s).value(u"points"_s), 16);
    const QVariantMap missed = Word(u"STARE"_s);
    EXPECT_EQ(missed.value(u"state"_s), u"missed"_s);
    EXPECT_EQ(missed.value(u"points"_s), 25) << "a missed word shows what it was worth";

    QQuickItem* trainersItem = Item(u"ReviewWord_TRAINERS"_s);
    ASSERT_NE(trainersItem, nullptr);
    EXPECT_TRUE(trainersItem->isVisible());
    EXPECT_EQ(AccessibleRole(trainersItem), QAccessible::Button);
    EXPECT_EQ(AccessibleName(trainersItem), u"TRAINERS, 64 points, found, the round's word"_s);
    EXPECT_EQ(AccessibleName(Item(u"ReviewWord_STARE"_s)), u"STARE, 25 points, missed"_s);
    Screenshot(u"round-review"_s);
    // The spy has to be connected before the click, as it records only signals emitted while it
    // exists; the outer list holds the emissions, the inner one their arguments.
    QSignalSpy chosen(review, &GameScreen::RoundReviewModel::wordChosen);
    Click(trainersItem);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.front().front().toString(), u"TRAINERS"_s);
    const GameScreen::DefinitionPopup& definition = *game->DefinitionPopupElement();
    EXPECT_TRUE(definition.Visible()) << "a chosen word shows its meaning";
    EXPECT_EQ(definition.Word(), u"TRAINERS"_s);
    Press(Qt::Key_Escape);
    EXPECT_FALSE(definition.Visible());
    EXPECT_TRUE(Shown(u"RoundReview"_s)) << "one Escape closes the meaning only";

    auto* flickable = Item(u"RoundReview"_s);
    const auto scrollToTheEnd = [&] {
        // The largest contentY is the content height less the visible height: 1500 of content in a
        // view of 600 scrolls to 900. The frame afterwards lets the items take their new places
        // before a click or screenshot.
        flickable->setProperty("contentY", flickable->property("contentHeight").toReal() - flickable->height());
        Frame();
    };
    scrollToTheEnd();
    Screenshot(u"round-review-end"_s);

    for (const QSize size : {QSize(360, 640), QSize(1280, 800)}) {
        window->resize(size);
        // The platform may apply a resize later, so frames are stepped until the content item has
        // the new size; measuring the panel earlier would use the old layout.
        ASSERT_TRUE(WaitUntil([&] {
            Frame();
            return window->contentItem()->size() == QSizeF(size);
        }, "the new size"));
        Frames(0.2);
        const QQuickItem* panel = Item(u"RoundEndedWindow"_s);
        EXPECT_LE(panel->mapToScene({0, panel->height()}).y(), size.height()) << "the review fits the window";
        EXPECT_GE(panel->mapToScene({0, 0}).y(), 0);
        Screenshot(u"round-review-%1x%2"_s.arg(size.width()).arg(size.height()));
    }

    Click(u"TabResult"_s);
    EXPECT_TRUE(Shown(u"ButtonContinue"_s));
    Click(u"TabReview"_s);

    QSignalSpy practice(review, &GameScreen::RoundReviewModel::practiceAsked);
    const QString dealt = game->WordEntry().LettersInOriginalOrder();
    scrollToTheEnd();
    Click(u"ButtonPracticeMissedWords"_s);
    ASSERT_EQ(practice.size(), 1);
    const QString letters = practice.front().at(0).toString();
    // Sorting a copy checks that the letters are those of TRAINERS whatever the order; the
    // unsorted string is then compared with the deal, so both R's and their places are kept.
    QString sortedLetters = letters;
    std::sort(sortedLetters.begin(), sortedLetters.end());
    EXPECT_EQ(sortedLetters, u"AEINRRST"_s) << "the round's letters: " << letters.toStdString();
    EXPECT_EQ(letters, dealt) << "in the order dealt";
    const QStringList words = practice.front().at(1).toStringList();
    EXPECT_FALSE(words.contains(u"TRAINERS"_s));
    EXPECT_TRUE(words.contains(u"STARE"_s));
    EXPECT_EQ(words.size(), scene->Root().CurrentAnagramDictionary()->GetSubWordsOf(letters).size() - 3);

    // The practice of the missed words is the next round, on the same letters.
    EXPECT_EQ(game->GetParty()->State(), Party::States::RoundPlaying);
    EXPECT_EQ(game->GetParty()->Letters(), letters);
    // Possible() now equals the length of the list passed by the signal, which shows that the
    // controller took up the request itself; the test's spy only listens.
    EXPECT_EQ(game->RoundProgressElement()->Possible(), words.size()) << "only the missed words count";
    EXPECT_FALSE(Shown(u"TabReview"_s)) << "a new round has no review";
    EXPECT_FALSE(review->ReviewShown());
}

class RoundReviewGeneratedDictionaryTest : public RoundReviewViewTest {
protected:
    bool GeneratedDictionary() const override { return true; }
};

TEST_F(RoundReviewGeneratedDictionaryTest, EnglishMissedWordsAreToldApartAsCommonAndRareInThePlayersLanguage)
{
    // The language changes while the review is hidden, as the root switches it.
    const auto switchTo = [](Common::Languages language) {
        // The session's language is set before the signal, so that whoever handles the event reads
        // the new one.
        Root::Session::SetLanguage(language);
        Q_EMIT Root::ProgramGlobal::LanguageEvents().AfterLanguageChanged();
    };
    switchTo(Common::Languages::Deutsch);
    // Nothing is typed, so each word of the round is a missed one.
    PlayRound({});
    EXPECT_EQ(Item(u"TabReview"_s)->property("text").toString(), u"Rückblick"_s);
    Click(u"TabReview"_s);
    EXPECT_EQ(Item(u"ButtonPracticeMissedWords"_s)->property("text").toString(), u"Verpasste Wörter üben"_s);
    switchTo(Common::Languages::English);
    ASSERT_TRUE(review->MissedSplit());
    // The letters are the dictionary's random draw: which words are rare differs from round to round.
    int missed = 0;
    int common = 0;
    int rare = 0;
    for (const QVariant& group : review->Groups()) {
        for (const QVariant& word : group.toMap().value(u"missed"_s).toList()) {
            const QString state = word.toMap().value(u"state"_s).toString();
            ++missed;
            // A comparison adds 1 or 0, so a missed word with another state, such as plain missed,
            // raises the total alone and breaks the sum below.
            common += state == u"common"_s;
            rare += state == u"rare"_s;
        }
    }
    EXPECT_GT(common, 0) << "short everyday words are in the standard-size list";
    EXPECT_EQ(common + rare, missed) << "every missed English word is one or the other";
    Screenshot(u"round-review-common-and-rare"_s);
}

namespace Endpoints = Wire::Endpoints;
namespace Requests = Common::Requests;
namespace Responses = Common::Responses;

const QString REVIEW_PASSWORD = u"Secret-pass-123"_s;

// The real game server with two bots, the real scene logged in as Anna, and Bruno, a second
// player in the same party who plays through a connection of his own.
class OnlineRoundReviewTest : public OnlineSceneTest {
protected:
    void SetUp() override
    {
        // Accounts are added before the server starts, and its port and thumbprint are used after;
        // Bruno's client is an optional because it can be made only with that port and
        // certificate.
        OnlineSceneTest::SetUp();
        ASSERT_TRUE(server.AddUser(u"Anna"_s, REVIEW_PASSWORD) && server.AddUser(u"Bruno"_s, REVIEW_PASSWORD));
        ASSERT_TRUE(server.Start()) << server.Output().toStdString();
        UseServer(u"https://127.0.0.1:%1/"_s.arg(server.Port()), server.Thumbprint());
        bruno.emplace(server.Port(), server.Certificate());
    }

    // Makes one HTTPS request outside the scene and decodes its body; no reply gives nullopt. A
    // GET leaves the body empty.
    template <class Response>
    std::optional<Response> BrunoCalls(std::string_view verb, const QString& path, const QByteArray& body = {})
    {
        const auto reply = bruno->Call(verb, "/" + path.toStdString(), body.toStdString());
        if (!reply)
            return std::nullopt;
        return Wire::Decode<Response>(QByteArrayView(reply->Body));
    }

    // Column of a player in the review, -1 for none.
    int Column(const QString& name) const { return int(game->RoundReviewElement()->Players().indexOf(name)); }

    QVariantMap Word(const QString& bare) const { return ReviewWordOf(*game->RoundReviewElement(), bare); }

    // Rounds last 10 seconds to keep the real-time waits short, while the 20 seconds after a round
    // leave room for the checks of the review. A second round is set, so the first is not the
    // party's last.
    Tests::ServerProcess server{uR"([parties]
round_time_sec = 10
warm_up_shorter_by_sec = 5
rounds = 2
round_ended_time_sec = 20
min_pause_sec = 0
alive_timeout_sec = 600
[bots]
count = 2
join_after_sec = 0
)"_s};
    std::optional<Tests::HttpsTestClient> bruno;
};

TEST_F(OnlineRoundReviewTest, WhoFoundWhatWithTheWordsOnlyOnePlayerFoundMarked)
{
    // A fatal failure inside a helper returns from the helper alone; the wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(LogInAndJoinAnyParty(u"Anna"_s, REVIEW_PASSWORD));

    const auto brunoLogin = BrunoCalls<Responses::LoginResponse>("PUT", Endpoints::Path<Endpoints::Login>(),
                                                                 Wire::Encode(EnglishLogin(u"Bruno"_s, REVIEW_PASSWORD)));
    ASSERT_TRUE(brunoLogin && brunoLogin->ErrorCode == Responses::ErrorCodes::OK);
    const QString brunoSession = brunoLogin->SessionID;
    const auto brunoJoined = BrunoCalls<Responses::JoinPartyResponse>(
        "GET", Endpoints::Path<Endpoints::JoinPartyAny>(brunoSession, Common::Languages::English));
    ASSERT_TRUE(brunoJoined && brunoJoined->ErrorCode == Responses::ErrorCodes::OK && brunoJoined->Party);

    const auto playing = [&] {
        const Party* party = game->GetParty();
        return game->Visible() && party && party->State() == Party::States::RoundPlaying && party->RoundIndex() == 1;
    };
    ASSERT_TRUE(Until(playing, "the first round", 40s));
    const QString letters = game->GetParty()->Letters();
    // The three longest plain words short of every letter: Anna finds the first two, Bruno the
    // last two, so the middle one is theirs both.
    QStringList words;
    for (const QString& word : scene->Root().CurrentAnagramDictionary()->GetSubWordsOf(letters))
        if (word.size() < letters.size() && std::all_of(word.begin(), word.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; }))
            words.append(word);
    // The stable sort keeps dictionary order among words of equal length, so the three words
    // picked are fixed by the letters alone.
    std::stable_sort(words.begin(), words.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    ASSERT_GE(words.size(), 3) << letters.toStdString();
    const QString annasOwn = words[0], shared = words[1], brunosOwn = words[2];
    for (const QString& word : {annasOwn, shared}) {
        Type(word.toLower());
        Press(Qt::Key_Return);
    }
    for (const QString& word : {shared, brunosOwn}) {
        const auto added = BrunoCalls<Responses::AddFoundWordResponse>(
            "PUT", Endpoints::Path<Endpoints::AddFoundWord>(brunoSession), Wire::Encode(Requests::AddFoundWordRequest(word)));
        ASSERT_TRUE(added && added->ErrorCode == Responses::ErrorCodes::OK) << word.toStdString();
    }
    // Typing gives no answer to check, so the count of recorded words shows that both arrived;
    // they have to before the round ends.
    ASSERT_TRUE(Until([&] { return game->MyFoundWords().size() == 2; }, "Anna's words recorded"));

    GameScreen::RoundReviewModel& review = *game->RoundReviewElement();
    ASSERT_TRUE(Until([&] { return review.Visible() && game->GetParty()->State() == Party::States::RoundEnded; },
                      "the round's review", 30s));
    Click(u"TabReview"_s);
    ASSERT_TRUE(review.ReviewShown());

    // Every player of the party has a column, bots included; Anna's own comes first.
    const QStringList players = review.Players();
    ASSERT_EQ(players.value(0), u"Anna"_s);
    EXPECT_EQ(players.size(), qsizetype(game->GetParty()->UserList.size()));
    EXPECT_EQ(players.size(), 4) << "Anna, Bruno and the two bots: " << players.join(u", "_s).toStdString();
    for (const auto& user : game->GetParty()->UserList)
        EXPECT_GE(Column(user->UserName), 0) << user->UserName.toStdString();

    const int anna = 0;
    const int brunoColumn = Column(u"Bruno"_s);
    ASSERT_GT(brunoColumn, 0);
    // A row has a value for each player in the order of Players(), so Column() gives the index; 0
    // means that player did not find the word.
    const auto cells = [&](const QString& word) { return Word(word).value(u"cells"_s).toList(); };
    // Unique: nobody but the one finder has points in the word's row.
    const auto foundOnlyBy = [&](const QString& word, int column) {
        // The two bots may find any of these words as well, so the expected mark is worked out
        // from the row. For column 0, the row 25, 0, 0, 0 gives true; 25, 0, 25, 0 gives false at
        // i = 2, where there are points but the index is not the finder's.
        const QVariantList row = cells(word);
        for (int i = 0; i < row.size(); ++i)
            if ((row[i].toInt() > 0) != (i == column))
                return false;
        return true;
    };
    EXPECT_GT(cells(shared).value(anna).toInt(), 0);
    EXPECT_GT(cells(shared).value(brunoColumn).toInt(), 0);
    // Holds whatever the bots find, since Anna and Bruno already make two.
    EXPECT_FALSE(Word(shared).value(u"unique"_s).toBool()) << "two players found it";
    EXPECT_EQ(cells(annasOwn).value(brunoColumn).toInt(), 0);
    EXPECT_EQ(Word(annasOwn).value(u"unique"_s).toBool(), foundOnlyBy(annasOwn, anna));
    // The found state covers a word that some player found, so Bruno's word is not missed for
    // Anna; the mine flag tells her own finds apart.
    EXPECT_TRUE(Word(brunosOwn).value(u"state"_s) == u"found"_s && !Word(brunosOwn).value(u"mine"_s).toBool());
    EXPECT_EQ(cells(brunosOwn).value(anna).toInt(), 0);
    EXPECT_EQ(Word(brunosOwn).value(u"unique"_s).toBool(), foundOnlyBy(brunosOwn, brunoColumn));
    EXPECT_EQ(Word(annasOwn).value(u"points"_s).toInt(), cells(annasOwn).value(anna).toInt())
        << "a word's points are what the player's own find earned";
    for (const QString& word : {annasOwn, shared, brunosOwn})
        EXPECT_TRUE(Item(u"ReviewWord_"_s + word)->isVisible()) << word.toStdString();
    EXPECT_EQ(Item(u"ReviewPlayers"_s)->isVisible(), true);
    EXPECT_TRUE(EveryControlIsNamed(window->contentItem()));
    Frames(0.3);
    Screenshot(u"online-round-review"_s);
    window->resize(360, 640);
    Frames(0.3);
    Screenshot(u"online-round-review-360x640"_s);
}

} // namespace
} // namespace Quibblix::Test
