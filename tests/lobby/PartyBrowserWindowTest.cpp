/*
 * Checks how the party browser turns server answers into rows, texts, colours, sounds and
 * tooltips. The tests build answers with the helpers below, pass them straight to
 * OnPartyInfoListAnswer or OnJoinAnswer, and then read the rows back. Clock, server info, session
 * and current skin are shared by the whole process, so SetUp puts them in a known state before
 * each test. Two parameterised suites run tables of list and join answers; the single tests cover
 * refused answers, user lists, time left, states with their colours, and the click flash.
 */
#include "app/root/ProgramGlobal.h"
#include "app/root/Session.h"
#include "common/SpecialChars.h"
#include "game/RoundName.h"
#include "game/ScoreBoard.h"
#include "i18n/Trans.h"
#include "lobby/PartyBrowserWindow.h"
#include "net/session/ServerInfo.h"
#include "net/session/ServerTooltip.h"
#include "platform/UtcClock.h"
#include "support/LogCapture.h"
#include "ui/DefaultSkins.h"
#include "ui/FrameLoop.h"
#include "ui/Skin.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace Quibblix::Test {
namespace {

using Common::Party;
using Common::PartyInfo;
using Common::Responses::ErrorCodes;
using Common::Responses::JoinPartyResponse;
using Common::Responses::PartyInfoListResponse;
using Lobby::PartyInfoListItem;
using I18n::Trans;

// The 700 ms are there for the rounding tests: an end on a whole second is then never a whole
// number of seconds away.
const QDateTime NOW(QDate(2026, 12, 26), QTime(10, 0, 0, 700), Qt::UTC);

// Leaves the round's end unset, which the time-left test relies on to get 0 seconds.
PartyInfo Info(int id, int round = 0, Party::States state = Party::States::RoundPlaying, const QString& users = {})
{
    PartyInfo party;
    party.ID = id;
    party.RoundIndex = round;
    party.State = state;
    party.UserListData = users;
    return party;
}

// With no ids the list stays absent instead of being present and empty. Tests that need special
// parties pass {} and fill PartyInfoList themselves.
PartyInfoListResponse Answer(qint32 hash, const QList<int>& ids, bool truncated = false)
{
    PartyInfoListResponse answer;
    answer.Hash = hash;
    if (!ids.isEmpty()) {
        answer.PartyInfoList.emplace();
        for (int id : ids)
            answer.PartyInfoList->append(Info(id));
    }
    answer.PartyInfoListIsTruncated = truncated;
    return answer;
}

// The browser's controller alone: its answers are handed to it, the interface sounds recorded and
// the status line read, with no server and no views.
class PartyBrowserWindowTest : public ::testing::Test {
protected:
    // Runs after the members are constructed, so the browser already exists when the session is
    // reset and the skins are created.
    void SetUp() override
    {
        Platform::UtcClock::SetNow(NOW);
        Net::ServerInfo::Reset();
        Root::Session::Reset();
        Root::Session::SetLanguage(Common::Languages::English);
        Ui::Skins::CreateDefaultSkins(&skinOwner);
        Ui::Skins::Skin::SetCurrentSkin(Ui::Skins::SkinName::DarkCurves);
        // The player receives these configured names as they are, so the tests can look for
        // "ErrorAudio" in clips.
        root.Configured.ButtonAudio = u"ButtonAudio"_s;
        root.Configured.ErrorAudio = u"ErrorAudio"_s;
        root.SetClipPlayer([this](const QString& clip) { clips.append(clip); });
    }
    // The fixed time is global and would otherwise carry over into tests that run later in the
    // same process.
    void TearDown() override { Platform::UtcClock::UseSystemTime(); }

    QList<int> ShownIds() const
    {
        QList<int> ids;
        for (const PartyInfoListItem* row : browser.Rows())
            ids.append(row->PartyInfo().ID);
        return ids;
    }
    // One entry per row in row order, so a case shows which row carries the ellipsis and not just
    // that there is one.
    QList<bool> Ellipses() const
    {
        QList<bool> shown;
        for (const PartyInfoListItem* row : browser.Rows())
            shown.append(row->EllipsisVisible());
        return shown;
    }

    LogCapture log;
    // Declared before the browser and therefore destroyed after it, since members go in reverse
    // order.
    QObject skinOwner;
    Ui::FrameLoop loop;
    // Must stay after loop and before browser, because each is constructed from the ones above it.
    Root::ProgramGlobal root{loop};
    // The browser is not given this object, yet the join tests read here what its answer handler
    // reported.
    Net::ServerTooltip tooltip{loop};
    Lobby::PartyBrowserWindow browser{root, loop};
    QStringList clips;
};

// Two answers given in sequence, and the rows and ellipses expected after the second.
struct ListCase {
    const char* what;
    PartyInfoListResponse first;
    PartyInfoListResponse second;
    QList<int> shownIds;
    QList<bool> ellipses;
};

class PartyBrowserListAnswerTest : public PartyBrowserWindowTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(PartyBrowserListAnswerTest, RowsFollowTheAnswers)
{
    const ListCase& c = GetParam();
    browser.OnPartyInfoListAnswer(&c.first);
    // A copy of the row pointers, taken before the second answer can change the browser's own
    // list.
    const QList<PartyInfoListItem*> before = browser.Rows();
    browser.OnPartyInfoListAnswer(&c.second);

    EXPECT_EQ(ShownIds(), c.shownIds);
    EXPECT_EQ(Ellipses(), c.ellipses);
    // Holds for the unchanged case too, where both answers carry hash 5.
    EXPECT_EQ(browser.CurrentPartyInfoListResponseHash(), c.second.Hash);
    EXPECT_TRUE(browser.ListVisible());
    EXPECT_EQ(browser.TextEmptyList()->Visible(), c.shownIds.isEmpty());
    // Compares pointers, not contents: rows present both before and after must be the same
    // objects. Going from five parties to three checks rows 0 to 2; an emptied list checks none.
    for (qsizetype i = 0; i < std::min(before.size(), browser.Rows().size()); ++i)
        EXPECT_EQ(browser.Rows()[i], before[i]) << "row " << i << " is reused";
}

// A missing list means different things depending on the hash. After hash 5, an answer with 5 and
// no list keeps rows 1 and 2, while one with 6 and no list removes them. Hash 0 never counts as
// unchanged, so 0 followed by 0 still replaces the rows. For a truncated list only the last row
// shows the ellipsis.
INSTANTIATE_TEST_SUITE_P(
    Cases, PartyBrowserListAnswerTest,
    ::testing::Values(
        // The server leaves the list out when it is unchanged.
        ListCase{"unchanged hash", Answer(5, {1, 2}), Answer(5, {}), {1, 2}, {false, false}},
        ListCase{"hash 0 always rebuilds", Answer(0, {1, 2}), Answer(0, {3}), {3}, {false}},
        ListCase{"a new hash", Answer(5, {1, 2}), Answer(6, {2, 1}), {2, 1}, {false, false}},
        ListCase{"five then three", Answer(5, {1, 2, 3, 4, 5}), Answer(6, {6, 7, 8}), {6, 7, 8}, {false, false, false}},
        ListCase{"truncated", Answer(5, {1}), Answer(6, {1, 2, 3}, true), {1, 2, 3}, {false, false, true}},
        ListCase{"the ellipsis goes with the cut", Answer(5, {1, 2}, true), Answer(6, {1, 2}), {1, 2}, {false, false}},
        ListCase{"emptied", Answer(5, {1, 2}), Answer(6, {}), {}, {}}),
    [](const ::testing::TestParamInfo<ListCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so a new case
        // text may contain spaces but no other punctuation.
        QString name = QString::fromLatin1(info.param.what);
        name.replace(u' ', u'_');
        return name.toStdString();
    });

TEST_F(PartyBrowserWindowTest, AFailedOrRefusedListAnswerChangesNothing)
{
    const PartyInfoListResponse shown = Answer(5, {1, 2});
    browser.OnPartyInfoListAnswer(&shown);
    // Differs from the shown answer in both hash and list, so taking over either one would be
    // noticed.
    PartyInfoListResponse refused = Answer(6, {3});
    refused.ErrorCode = ErrorCodes::InvalidOperation;
    browser.OnPartyInfoListAnswer(&refused);
    // A null pointer stands for a request that got no answer.
    browser.OnPartyInfoListAnswer(nullptr);
    EXPECT_EQ(ShownIds(), (QList<int>{1, 2}));
    EXPECT_EQ(browser.CurrentPartyInfoListResponseHash(), 5);
}

TEST_F(PartyBrowserWindowTest, UserListsShowNamesWithRanks)
{
    // Expected texts come from the same formatter the score board offers, so this test covers the
    // splitting into pairs and not the look of a rank.
    const auto named = [](const QString& name, int rank) { return Game::ScoreBoard::GetUserNameAndRankPosition(name, rank); };
    // The data alternates name and rank. Three fields do not pair up and give "?", empty fields
    // are skipped so "Anna,,3," still reads as Anna with rank 3, and a rank that is not a number
    // becomes 0.
    const struct {
        QString data;
        QString shown;
    } cases[] = {
        {u"Anna,3,Bob,1200"_s, named(u"Anna"_s, 3) + u", "_s + named(u"Bob"_s, 1200)},
        {u"Anna,3,Bob"_s, u"?"_s},
        {u""_s, u""_s},
        {u"Anna,,3,"_s, named(u"Anna"_s, 3)},
        {u"Anna,first"_s, named(u"Anna"_s, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PartyInfoListItem::UserListTextFor(c.data), c.shown) << c.data.toStdString();
    // Counted over the whole loop: of the five inputs only one may log this error.
    EXPECT_EQ(LogCapture::Errors().filter(u"ERROR-6009"_s).size(), 1);
}

TEST_F(PartyBrowserWindowTest, TimeLeftRoundsUpOnTheServerClockAndNeverGoesNegative)
{
    const QDateTime serverNow = Net::ServerInfo::GetServerTimeUTCEstimated();
    const auto endingAt = [](const QDateTime& end) {
        PartyInfo party = Info(1, 1);
        party.SetTimeWhenRoundEndsUTC(end);
        return party;
    };
    // From 10:00:00.700 to 10:00:03 is 2.3 s, which rounds up to 3.
    const QDateTime whole(NOW.date(), QTime(10, 0, 3), Qt::UTC);
    EXPECT_EQ(PartyInfoListItem::TimeLeftSec(endingAt(whole), serverNow), 3) << "2.3 s ahead";
    EXPECT_EQ(PartyInfoListItem::TimeLeftSec(endingAt(whole.addSecs(-10)), serverNow), 0) << "in the past";
    EXPECT_EQ(PartyInfoListItem::TimeLeftSec(Info(1, 1), serverNow), 0) << "no round end";

    // The same two ends again, now through an answer, to check the text formed from the seconds.
    PartyInfoListResponse answer = Answer(5, {});
    answer.PartyInfoList.emplace({endingAt(whole), endingAt(whole.addSecs(-10))});
    browser.OnPartyInfoListAnswer(&answer);
    EXPECT_EQ(browser.Rows()[0]->TimeLeftText(), u"0:03"_s);
    EXPECT_EQ(browser.Rows()[1]->TimeLeftText(), u"0:00"_s);

    // The estimate, not the device's clock: a server 60 s ahead has less time left.
    Net::ServerInfo::SyncServerTimeUTC(NOW.addSecs(60), 0.0f);
    // The server's estimate is now 10:01:00.700 and the round ends at 10:01:33, so 32.3 s round up
    // to 33. The device's clock would give 92.3 s. The hash changes to 6 so that the new list is
    // taken.
    PartyInfoListResponse later = Answer(6, {});
    later.PartyInfoList.emplace({endingAt(whole.addSecs(90))});
    browser.OnPartyInfoListAnswer(&later);
    EXPECT_EQ(browser.Rows()[0]->TimeLeftText(), u"0:33"_s);
}

TEST_F(PartyBrowserWindowTest, HeadersAndColoursByState)
{
    const QString lock = QString(Common::SpecialChars::LockChar) + u' ';
    PartyInfoListResponse answer = Answer(5, {});
    // The first two parties share the state RoundPlaying; round index 0 alone makes the first one
    // open, without a lock. A party that has ended shows that text instead of its round.
    answer.PartyInfoList.emplace(
        {Info(1, 0), Info(2, 2), Info(3, 3, Party::States::RoundEnded), Info(4, 4, Party::States::PartyEnded)});
    browser.OnPartyInfoListAnswer(&answer);
    const QList<PartyInfoListItem*>& rows = browser.Rows();
    EXPECT_EQ(rows[0]->HeaderText(), Trans::Get(Trans::Game::HeaderRound0));
    EXPECT_EQ(rows[1]->HeaderText(), lock + u"2nd Round"_s);
    EXPECT_EQ(rows[2]->HeaderText(), lock + Game::GetRoundName(3, false));
    EXPECT_EQ(rows[3]->HeaderText(), lock + Trans::Get(Trans::Game::HeaderPartyEnded));

    using Ui::Skins::Source;
    // Refers to the skin current at this point and does not follow the switch below, which is why
    // the last check asks for Current() again.
    const Ui::Skins::Skin& skin = *Ui::Skins::Skin::Current();
    EXPECT_EQ(rows[0]->BackgroundColor(), skin.GetColor(Source::PartyInfoOpenBackgroundColor));
    EXPECT_EQ(rows[0]->HeaderColor(), skin.GetColor(Source::PartyInfoOpenHeaderColor));
    EXPECT_EQ(rows[0]->FrameColor(), skin.GetColor(Source::PartyInfoOpenFrameColor));
    for (int i : {1, 2, 3}) {
        EXPECT_EQ(rows[i]->BackgroundColor(), skin.GetColor(Source::PartyInfoClosedBackgroundColor)) << i;
        EXPECT_EQ(rows[i]->HeaderColor(), skin.GetColor(Source::PartyInfoClosedHeaderColor)) << i;
        EXPECT_EQ(rows[i]->FrameColor(), skin.GetColor(Source::PartyInfoClosedFrameColor)) << i;
    }

    // No new answer is handed over, so the colour has to change through the skin switch itself.
    Ui::Skins::Skin::SetCurrentSkin(Ui::Skins::SkinName::Snow);
    EXPECT_EQ(rows[0]->BackgroundColor(), Ui::Skins::Skin::Current()->GetColor(Source::PartyInfoOpenBackgroundColor))
        << "a new skin recolours the rows at once";
}

TEST_F(PartyBrowserWindowTest, AClickFlashesTheRowAndTheFlashFadesIn300Ms)
{
    PartyInfoListResponse answer = Answer(5, {});
    // Round 2 is running, so the click can only be refused and the flash is seen without a join.
    answer.PartyInfoList.emplace({Info(1, 2)});
    browser.OnPartyInfoListAnswer(&answer);
    PartyInfoListItem& row = *browser.Rows()[0];
    EXPECT_FALSE(row.FlashVisible());

    row.Click();
    EXPECT_DOUBLE_EQ(row.FlashOpacity(), 0.5);
    EXPECT_EQ(clips, QStringList{u"ErrorAudio"_s}) << "a running party cannot be joined";
    // Opacity falls by 1 per 0.3 s: 0.06 s takes away 0.2, leaving 0.3 of the initial 0.5. The
    // flash is therefore gone after 0.15 s; at 0.1495 s about 0.0017 remains and it still counts
    // as visible.
    row.UpdateFlash(0.06);
    EXPECT_NEAR(row.FlashOpacity(), 0.3, 1e-9);
    row.UpdateFlash(0.0895);
    EXPECT_TRUE(row.FlashVisible()) << row.FlashOpacity();
    row.UpdateFlash(0.0005);
    EXPECT_FALSE(row.FlashVisible());
    // Further time must leave the opacity at exactly 0 and not push it below.
    row.UpdateFlash(1.0);
    EXPECT_EQ(row.FlashOpacity(), 0.0);
}

// One join answer with the reaction expected; a case without a tooltip expects its text to stay
// empty.
struct JoinCase {
    const char* what;
    std::optional<ErrorCodes> code; // none: no answer came
    bool withParty;
    bool errorSound;
    std::optional<I18n::TransKey> tooltip;
};

class PartyBrowserJoinAnswerTest : public PartyBrowserWindowTest, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(PartyBrowserJoinAnswerTest, EveryAnswerHasItsReaction)
{
    const JoinCase& c = GetParam();
    JoinPartyResponse answer;
    if (c.code)
        answer.ErrorCode = *c.code;
    if (c.withParty)
        answer.Party.emplace();
    // Without a code the handler gets null, and the answer built above goes unused.
    browser.OnJoinAnswer(c.code ? &answer : nullptr);

    EXPECT_EQ(clips.contains(u"ErrorAudio"_s), c.errorSound);
    EXPECT_EQ(tooltip.TooltipText()->Text(), c.tooltip ? Trans::Get(*c.tooltip) : QString());
    if (c.tooltip) {
        EXPECT_EQ(tooltip.CausedbyFunctionUrlWithParameters(), u"joinparty"_s);
    }
}

// Refusals and a missing answer play the error sound, and only scheduled maintenance adds a text.
// OK without a party is the reverse: no sound, but the server error in the tooltip.
INSTANTIATE_TEST_SUITE_P(
    Cases, PartyBrowserJoinAnswerTest,
    ::testing::Values(JoinCase{"no_answer", std::nullopt, false, true, std::nullopt},
                      JoinCase{"maintenance", ErrorCodes::CantJoinPartyBecauseServerMaintenanceScheduled, false, true,
                               Trans::Game::CantJoinPartyBecauseServerMaintenanceScheduled},
                      JoinCase{"cannot_join", ErrorCodes::CantJoinParty, false, true, std::nullopt},
                      JoinCase{"ok_without_a_party", ErrorCodes::OK, false, false, Trans::Network::ServerError},
                      JoinCase{"another_code", ErrorCodes::InvalidOperation, false, true, std::nullopt}),
    [](const ::testing::TestParamInfo<JoinCase>& info) { return std::string(info.param.what); });

} // namespace
} // namespace Quibblix::Test
