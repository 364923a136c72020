/*
 * Plays one round with two human players and two bots on the real game server, then checks the
 * review that shows who found which word. Anna plays through the scene's keyboard, while Bruno
 * calls the server's endpoints directly. Their words are chosen from the scene's dictionary so
 * that one is shared and each has one of their own. Once the server has ended the round, the
 * review's rows are compared with what both sent in, allowing for bots that may have found the
 * same words.
 */
#include "common/AnagramDictionary.h"
#include "game/screen/OnlineSceneTest.h"
#include "net/wire/Endpoints.h"
#include "net/wire/WireCodec.h"
#include "server/support/HttpsTestClient.h"
#include "server/support/ServerProcess.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Common::Party;
namespace Endpoints = Wire::Endpoints;
namespace Requests = Common::Requests;
namespace Responses = Common::Responses;

const QString REVIEW_PASSWORD = u"Secret-pass-123"_s;

// The real game server with two bots, the real scene logged in as Anna, and Bruno, a second
// player in the same party who plays through a connection of his own.
class OnlineRoundReviewTest : public OnlineSceneTest {
protected:
    // The accounts are added before the server starts. The scene's address and Bruno's connection
    // come after it, since both use the port of the running server.
    void SetUp() override
    {
        OnlineSceneTest::SetUp();
        ASSERT_TRUE(server.AddUser(u"Anna"_s, REVIEW_PASSWORD) && server.AddUser(u"Bruno"_s, REVIEW_PASSWORD));
        ASSERT_TRUE(server.Start()) << server.Output().toStdString();
        UseServer(u"https://127.0.0.1:%1/"_s.arg(server.Port()), server.Thumbprint());
        bruno.emplace(server.Port(), server.Certificate());
    }

    // Sends one request as Bruno and waits for the reply, running no frames of the scene
    // meanwhile. Endpoint paths come without a leading slash, so it is added here. Nothing is
    // returned when no reply came.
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

    // Looks through the found and the missed words of the groups. A word in neither gives an empty
    // map, whose values read as 0, false or an empty list.
    QVariantMap Word(const QString& bare) const
    {
        for (const QVariant& group : game->RoundReviewElement()->Groups())
            for (const QVariant& word : group.toMap().value(u"found"_s).toList() + group.toMap().value(u"missed"_s).toList())
                if (word.toMap().value(u"bare"_s) == bare)
                    return word.toMap();
        return {};
    }

    // With two rounds the first one ends in RoundEnded, the state the test waits for, rather than
    // in the party's end.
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
    // The helper's own assertions return only from the helper, so the macro is needed to stop the
    // test as well.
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
    // Longest first. The stable sort keeps words of equal length in the dictionary's order, so the
    // same letters give the same three words.
    std::stable_sort(words.begin(), words.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    ASSERT_GE(words.size(), 3) << letters.toStdString();
    const QString annasOwn = words[0], shared = words[1], brunosOwn = words[2];
    // Anna's words go through the entry like a player's typing; their answers are taken in by the
    // frames run further down.
    for (const QString& word : {annasOwn, shared}) {
        Type(word.toLower());
        Press(Qt::Key_Return);
    }
    for (const QString& word : {shared, brunosOwn}) {
        // Bruno's words skip the screen altogether. Anna's scene learns of them only through the
        // server.
        const auto added = BrunoCalls<Responses::AddFoundWordResponse>(
            "PUT", Endpoints::Path<Endpoints::AddFoundWord>(brunoSession), Wire::Encode(Requests::AddFoundWordRequest(word)));
        ASSERT_TRUE(added && added->ErrorCode == Responses::ErrorCodes::OK) << word.toStdString();
    }
    // Both words must be recorded before the round is over, or the review would lack them.
    ASSERT_TRUE(Until([&] { return game->MyFoundWords().size() == 2; }, "Anna's words recorded"));

    GameScreen::RoundReviewModel& review = *game->RoundReviewElement();
    ASSERT_TRUE(Until([&] { return review.Visible() && game->GetParty()->State() == Party::States::RoundEnded; },
                      "the round's review", 30s));
    Click(u"TabReview"_s);
    ASSERT_TRUE(review.ReviewShown());

    // Every player of the party has a column, bots included; Anna's own comes first.
    const QStringList players = review.Players();
    // value(0) gives an empty string for an empty list, so the check fails cleanly instead of
    // reading past the end.
    ASSERT_EQ(players.value(0), u"Anna"_s);
    EXPECT_EQ(players.size(), qsizetype(game->GetParty()->UserList.size()));
    EXPECT_EQ(players.size(), 4) << "Anna, Bruno and the two bots: " << players.join(u", "_s).toStdString();
    for (const auto& user : game->GetParty()->UserList)
        EXPECT_GE(Column(user->UserName), 0) << user->UserName.toStdString();

    const int anna = 0;
    const int brunoColumn = Column(u"Bruno"_s);
    // Column 0 is Anna's and -1 means absent, so a positive number also proves that Bruno was put
    // into Anna's party.
    ASSERT_GT(brunoColumn, 0);
    const auto cells = [&](const QString& word) { return Word(word).value(u"cells"_s).toList(); };
    // Unique: nobody but the one finder has points in the word's row.
    const auto foundOnlyBy = [&](const QString& word, int column) {
        const QVariantList row = cells(word);
        for (int i = 0; i < row.size(); ++i)
            if ((row[i].toInt() > 0) != (i == column))
                return false;
        return true;
    };
    EXPECT_GT(cells(shared).value(anna).toInt(), 0);
    EXPECT_GT(cells(shared).value(brunoColumn).toInt(), 0);
    EXPECT_FALSE(Word(shared).value(u"unique"_s).toBool()) << "two players found it";
    EXPECT_EQ(cells(annasOwn).value(brunoColumn).toInt(), 0);
    // The bots choose their own words and may have found this one too, so the expected mark is
    // worked out from the row instead of being fixed as true.
    EXPECT_EQ(Word(annasOwn).value(u"unique"_s).toBool(), foundOnlyBy(annasOwn, anna));
    // Found by someone, but not by Anna: the word counts as found in the review without being
    // marked as hers.
    EXPECT_TRUE(Word(brunosOwn).value(u"state"_s) == u"found"_s && !Word(brunosOwn).value(u"mine"_s).toBool());
    EXPECT_EQ(cells(brunosOwn).value(anna).toInt(), 0);
    EXPECT_EQ(Word(brunosOwn).value(u"unique"_s).toBool(), foundOnlyBy(brunosOwn, brunoColumn));
    EXPECT_EQ(Word(annasOwn).value(u"points"_s).toInt(), cells(annasOwn).value(anna).toInt())
        << "a word's points are what the player's own find earned";
    for (const QString& word : {annasOwn, shared, brunosOwn})
        EXPECT_TRUE(Item(u"ReviewWord_"_s + word)->isVisible()) << word.toStdString();
    EXPECT_EQ(Item(u"ReviewPlayers"_s)->isVisible(), true);
    Frames(0.3);
    Screenshot(u"online-round-review"_s);
    // The same review in a narrower and lower window; the frames after the resize let the layout
    // follow before the picture is taken.
    window->resize(360, 640);
    Frames(0.3);
    Screenshot(u"online-round-review-360x640"_s);
}

} // namespace
} // namespace Quibblix::Test
