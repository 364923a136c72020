/*
 * Builds parties with known scores, lets ScoreBoard turn them into its rich-text table, and checks
 * row order, colours, column positions, mode buttons and error codes. Refresh writes the table to
 * ScoreBoardText, and Cells parses that text back into positions and texts to compare. The fixture
 * measures one unit per visible character in a 100-unit box, so expected positions can be worked
 * out by hand. A test that needs another width calls ReInit again first.
 */
#include "GameRecords.h"
#include "game/DeltaStarText.h"
#include "game/ScoreBoard.h"
#include "i18n/LanguageGuard.h"
#include "support/ErrorOf.h"
#include "support/QStringPrinting.h"
#include "ui/ColorX.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace GameRecords;
using namespace Quibblix::Game;
using namespace Qt::StringLiterals;
using Quibblix::Test::ErrorOf;
using Quibblix::Common::Languages;
using States = Party::States;
using BoardModes = ScoreBoard::Modes;

namespace {

const QString NBSP = QString(QChar(0x00A0));

// One unit per visible character: tags take no width.
class CharacterWidths : public ITextMeasurer {
public:
    // Counts the measurements, so a test can tell a cached width from one measured again.
    int Calls = 0;
    float GetTextWidth(const QString& richText) override
    {
        ++Calls;
        QString plain = richText;
        plain.remove(QRegularExpression(u"<[^>]*>"_s));
        return static_cast<float>(plain.size());
    }
};

// Pos is the cell's left edge in percent of the box width; Text keeps its inner colour and size
// tags.
struct Cell {
    float Pos;
    QString Text;
};

// The table's lines, each as its cells.
std::vector<std::vector<Cell>> Cells(const QString& table)
{
    // The text is matched lazily up to the nearest closing tag, so neighbouring cells on one line
    // stay apart.
    static const QRegularExpression cell(u"<pos=([-0-9.e]+)%>(.*?)</pos>"_s);
    std::vector<std::vector<Cell>> lines;
    for (const QString& line : table.split(u'\n')) {
        // Added before matching, so a line without cells still counts and the index stays the row
        // number, with 0 for the titles.
        auto& cells = lines.emplace_back();
        for (auto match = cell.globalMatch(line); match.hasNext();) {
            const auto m = match.next();
            cells.push_back({m.captured(1).toFloat(), m.captured(2)});
        }
    }
    return lines;
}

QStringList Texts(const std::vector<Cell>& cells)
{
    QStringList texts;
    for (const Cell& cell : cells)
        texts.append(cell.Text);
    return texts;
}

QString Name(const QString& name, int rank) { return ScoreBoard::GetUserNameAndRankPosition(name, rank); }

class ScoreBoardTest : public testing::Test {
protected:
    // Members are built in this order: the language is set before the board exists, and widths
    // exists before board is given it.
    LanguageGuard english{Languages::English};
    CharacterWidths widths;
    ScoreBoard board{widths};
    // The tags come from the colours the board has at construction; a test that changes a text
    // colour later would still compare with the old tag.
    QString light = Quibblix::Ui::ColorX(board.Colors.TextLight).ToTextColorTag();
    QString normal = Quibblix::Ui::ColorX(board.Colors.TextNormal).ToTextColorTag();
    QString dark = Quibblix::Ui::ColorX(board.Colors.TextDark).ToTextColorTag();

    void SetUp() override { board.ReInit(100.0f); }
};

} // namespace

// Rows go by round score, 30, 20, 12, whatever the order of the records. The own row is light; a
// user no longer alive is dark but keeps his place.
TEST_F(ScoreBoardTest, RoundScoresOfAnOnlineRoundWithColoursAndCheckmarks)
{
    const Party party = Online(States::RoundEnded, 2, 5,
                               {{.Name = u"Bob"_s, .RoundScore = 12, .PressedContinue = true, .RankPosition = 7},
                                {.Name = u"Me"_s, .RoundScore = 30, .RankPosition = 40},
                                {.Name = u"Gone"_s, .RoundScore = 20, .Alive = false, .RankPosition = 3}});
    const User* me = party.GetUser(u"Me"_s);
    const auto& sorted = board.Refresh(party, me, BoardModes::RoundScore);
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0], me);

    const auto lines = Cells(board.ScoreBoardText.Text());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(Texts(lines[0]), (QStringList{u""_s, u"2nd Round"_s, u"Score"_s}));
    EXPECT_EQ(Texts(lines[1]), (QStringList{light + u"1</color>"_s, light + Name(u"Me"_s, 40) + u"</color>"_s,
                                            light + u"30</color>"_s}));
    EXPECT_EQ(Texts(lines[2]), (QStringList{dark + u"2</color>"_s, dark + Name(u"Gone"_s, 3) + u"</color>"_s,
                                            dark + u"20</color>"_s}));
    EXPECT_EQ(Texts(lines[3]), (QStringList{normal + u"3</color>"_s, normal + Name(u"Bob"_s, 7) + u"✓</color>"_s,
                                            normal + u"12</color>"_s}))
        << "only the name cell carries the check mark";

    // ID starts at 2 %, the name at 10 %, and the right-aligned score ends at 100 % of a 100-unit box.
    EXPECT_NEAR(lines[1][0].Pos, 2.0f, 1e-3);
    EXPECT_NEAR(lines[1][1].Pos, 10.0f, 1e-3);
    EXPECT_NEAR(lines[1][2].Pos, 98.0f, 1e-3) << "two characters wide, ending at 100 %";
    // The title is right-aligned like the numbers below it: five characters, 100 − 5 = 95.
    EXPECT_NEAR(lines[0][2].Pos, 95.0f, 1e-3);
}

// Ann and Ben have won one round each, so the score decides: 50 before 40. Early would lead with
// two rounds and 90 points had he stayed.
TEST_F(ScoreBoardTest, PartyStandingsSortStayersByRoundsWonThenScore)
{
    const Party party = Online(States::RoundPlaying, 3, 5,
                               {{.Name = u"Early"_s, .PartyScore = 90, .RoundsWon = 2, .Alive = false},
                                {.Name = u"Ann"_s, .PartyScore = 40, .RoundsWon = 1},
                                {.Name = u"Ben"_s, .PartyScore = 50, .RoundsWon = 1}});
    // Must be set before Refresh sorts. The const party allows it because its list holds pointers
    // to users that are not const.
    party.UserList[0]->SetLeftPartyEarly(true);
    board.Refresh(party, party.GetUser(u"Ann"_s), BoardModes::PartyScore);
    const auto lines = Cells(board.ScoreBoardText.Text());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(Texts(lines[0]), (QStringList{u""_s, u"Game"_s, u"Score"_s, u"Ǔ"_s}));
    EXPECT_EQ(lines[1][1].Text, normal + Name(u"Ben"_s, 5) + u"</color>"_s);
    EXPECT_EQ(lines[1][2].Text, normal + u"50</color>"_s);
    EXPECT_EQ(lines[1][3].Text, normal + u"1</color>"_s);
    EXPECT_EQ(lines[2][1].Text, light + Name(u"Ann"_s, 5) + u"</color>"_s);
    EXPECT_EQ(lines[3][1].Text, dark + Name(u"Early"_s, 5) + u"</color>"_s) << "who left early ranks last";
    EXPECT_EQ(board.Mode, BoardModes::PartyScore);
}

// Ben has both more rounds and more points, so the order here does not show which of the two
// counts in this mode.
TEST_F(ScoreBoardTest, StarChangesAfterTheParty)
{
    const Party party = Online(States::PartyEnded, 3, 3,
                               {{.Name = u"Ann"_s, .PartyScore = 40, .RoundsWon = 1},
                                {.Name = u"Ben"_s, .PartyScore = 80, .RoundsWon = 2}});
    board.Refresh(party, party.GetUser(u"Ann"_s), BoardModes::DeltaStarCount);
    const auto lines = Cells(board.ScoreBoardText.Text());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Texts(lines[0]), (QStringList{u""_s, u"End results"_s, u"★"_s}));
    EXPECT_EQ(lines[1][2].Text, normal + u"+3</color>"_s) << "the winner of two gets 3 × 2 − 3";
    EXPECT_EQ(lines[2][2].Text, light + u"+1</color>"_s);
}

TEST(DeltaStarText, SignedNumbers)
{
    EXPECT_EQ(DeltaStarText(2), u"+2"_s);
    EXPECT_EQ(DeltaStarText(-1), u"-1"_s);
    EXPECT_EQ(DeltaStarText(0), u"0"_s);
}

TEST_F(ScoreBoardTest, OfflinePracticeTitlesTheRoundAsPractice)
{
    const Party party = Offline(States::RoundPlaying, 16);
    board.Refresh(party, party.UserList.front().get(), BoardModes::RoundScore);
    EXPECT_EQ(Cells(board.ScoreBoardText.Text())[0][1].Text, u"Practice"_s);
}

// The party score is offered once a round is finished, so with round 1 ended or round 2 running;
// star changes wait for the end of the party.
TEST_F(ScoreBoardTest, ModeButtonsOfferOnlyModesThatMakeSense)
{
    struct Case {
        States state;
        int roundIndex;
        // In button order: round score, party score, star changes.
        std::array<bool, 3> visible;
    };
    const Case cases[] = {
        {States::RoundPlaying, 0, {true, false, false}}, {States::RoundEnded, 0, {true, false, false}},
        {States::RoundPlaying, 1, {true, false, false}}, {States::RoundEnded, 1, {true, true, false}},
        {States::RoundPlaying, 2, {true, true, false}},  {States::PartyEnded, 3, {true, true, true}},
    };
    for (const Case& c : cases) {
        const Party party = Online(c.state, c.roundIndex, 3, {{.Name = u"A"_s}, {.Name = u"B"_s}});
        board.Refresh(party, nullptr);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(board.Buttons[i].Visible, c.visible[i])
                << "button " << i << " in round " << c.roundIndex << ", state " << int(c.state);
    }
}

// The chosen button takes the background's own alpha and the others half of it. A background of
// 0.8 shows that the button follows it and is not simply set to 1.
TEST_F(ScoreBoardTest, TheChosenModeButtonIsOpaque)
{
    board.Colors.Background.setAlphaF(0.8f);
    const Party party = Online(States::PartyEnded, 3, 3, {{.Name = u"A"_s}});
    board.Refresh(party, nullptr, BoardModes::PartyScore);
    EXPECT_NEAR(board.Buttons[0].Alpha, 0.4f, 1e-3);
    EXPECT_NEAR(board.Buttons[1].Alpha, 0.8f, 1e-3);
    EXPECT_NEAR(board.Buttons[2].Alpha, 0.4f, 1e-3);
}

// Ranks up to 9999 are written out; from 10000 on they are cut to thousands, not rounded: the
// narrow box test below turns 99999 into 99K.
TEST(GetUserNameAndRankPosition, RankTextsAndNoBreakSpaces)
{
    LanguageGuard english{Languages::English};
    EXPECT_EQ(ScoreBoard::GetUserNameAndRankPosition(u"Anna Bell"_s, 12345),
              u"Anna"_s + NBSP + u"Bell<size=80%>"_s + NBSP + u"(12K)</size>"_s);
    EXPECT_EQ(ScoreBoard::GetUserNameAndRankPosition(u"Anna"_s, 9999), u"Anna<size=80%>"_s + NBSP + u"(9999)</size>"_s);
    EXPECT_EQ(ScoreBoard::GetUserNameAndRankPosition(u"Anna"_s, 10000), u"Anna<size=80%>"_s + NBSP + u"(10K)</size>"_s);
    // Locals are destroyed in reverse order, so this guard ends before the English one.
    LanguageGuard hungarian{Languages::Magyar};
    EXPECT_EQ(ScoreBoard::GetUserNameAndRankPosition(u"Anna"_s, 12345), u"Anna<size=80%>"_s + NBSP + u"(12E)</size>"_s);
}

// When a name is cut, a limit of n keeps n + 1 letters before the ellipsis: 4 gives Alexa…, 0
// gives A…. Cutting Al to A… would make it no shorter, so it stays whole.
TEST(GetUserNameAndRankPosition, CutsToTheLimitButNeverATwoLetterName)
{
    const QString rank = u"<size=80%>"_s + NBSP + u"(1)</size>"_s;
    EXPECT_EQ(ScoreBoard::GetUserNameAndRankPosition(u"Alexander"_s, 1, 4), u"Alexa…"_s + rank);
    EXPECT_EQ(ScoreBoard::GetUserNameAndRankPosition(u"Alexander"_s, 1, 0), u"A…"_s + rank);
    EXPECT_EQ(ScoreBoard::GetUserNameAndRankPosition(u"Alexander"_s, 1, 8), u"Alexander"_s + rank)
        << "a name one character over the limit is not cut";
    EXPECT_EQ(ScoreBoard::GetUserNameAndRankPosition(u"Al"_s, 1, 0), u"Al"_s + rank);
}

// The whole visible cell has to fit. Ma… with a space and (5) is 3 + 1 + 3 = 7 units, while Max…
// would make 8. B… with (99K) is already 2 + 1 + 5 = 8, but a cut leaves at least one letter.
TEST_F(ScoreBoardTest, LongNamesInANarrowBoxAreCutToTheLongestPrefixThatFits)
{
    // 25 approximate characters in a 10-unit box leave the name column 7.2 units.
    board.ReInit(10.0f);
    const Party party = Online(States::RoundPlaying, 1, 3,
                               {{.Name = u"Maximilian"_s, .RankPosition = 5},
                                {.Name = u"Al"_s, .RankPosition = 123456},
                                {.Name = u"Bartholomew"_s, .RankPosition = 99999}});
    board.Refresh(party, nullptr);
    const auto lines = Cells(board.ScoreBoardText.Text());
    ASSERT_EQ(lines.size(), 4u);
    // Finds a row by its first letter, so the test does not depend on the order of equal scores.
    // The names must start with different letters; no match gives an empty string, which fails the
    // comparison.
    const auto nameCell = [&](const QString& name) {
        for (size_t i = 1; i < lines.size(); ++i)
            if (lines[i][1].Text.startsWith(normal + name.left(1)))
                return lines[i][1].Text;
        return QString();
    };
    EXPECT_EQ(nameCell(u"Maximilian"_s), normal + u"Ma…<size=80%>"_s + NBSP + u"(5)</size></color>"_s);
    EXPECT_EQ(nameCell(u"Al"_s), normal + Name(u"Al"_s, 123456) + u"</color>"_s) << "two letters are never cut";
    EXPECT_EQ(nameCell(u"Bartholomew"_s), normal + u"B…<size=80%>"_s + NBSP + u"(99K)</size></color>"_s)
        << "when nothing fits, one letter stays";
}

// Passing the mode already shown reuses the name cells: the rank is 6 by then, but the cell still
// says 5. A caller whose names or ranks have changed must refresh without a mode, or switch modes,
// to show them.
TEST_F(ScoreBoardTest, TheSameModeAgainKeepsTheNameCellsAnyOtherRefreshRebuildsThem)
{
    Party party = Online(States::RoundPlaying, 1, 3, {{.Name = u"Ann"_s, .RankPosition = 5}});
    board.Refresh(party, nullptr, BoardModes::RoundScore);
    party.UserList[0]->SetRankPosition(6);
    board.Refresh(party, nullptr, BoardModes::RoundScore);
    EXPECT_EQ(Cells(board.ScoreBoardText.Text())[1][1].Text, normal + Name(u"Ann"_s, 5) + u"</color>"_s);
    board.Refresh(party, nullptr);
    EXPECT_EQ(Cells(board.ScoreBoardText.Text())[1][1].Text, normal + Name(u"Ann"_s, 6) + u"</color>"_s);
    party.UserList[0]->SetRankPosition(7);
    board.Refresh(party, nullptr, BoardModes::PartyScore);
    EXPECT_EQ(Cells(board.ScoreBoardText.Text())[1][1].Text, normal + Name(u"Ann"_s, 7) + u"</color>"_s);
}

// The second Refresh finds all its widths cached. ReInit drops them even though the box stays 100
// wide, so the third measures as much as the first.
TEST_F(ScoreBoardTest, MeasuredWidthsAreCachedUntilReInit)
{
    const Party party = Online(States::RoundPlaying, 1, 3, {{.Name = u"Ann"_s}, {.Name = u"Ben"_s}});
    board.Refresh(party, nullptr);
    const int first = widths.Calls;
    board.Refresh(party, nullptr);
    EXPECT_EQ(widths.Calls, first);
    board.ReInit(100.0f);
    board.Refresh(party, nullptr);
    EXPECT_EQ(widths.Calls, 2 * first);
}

// The text of 0.1 counts as two box widths, as if the box were 0.05 wide: the right pivot moves it
// back by two, 0.5 − 2 = −1.5, the centre by one, the left by none. With the 0.01 asked for, the
// right pivot would give 0.5 − 10.
TEST_F(ScoreBoardTest, ABoxNarrowerThanAFloorIsTreatedAsThatWide)
{
    board.ReInit(0.01f);
    EXPECT_FLOAT_EQ(board.GetTextPivotPos(0.1f, ScoreBoard::TextPivot::Right, 0.5f), -1.5f);
    EXPECT_FLOAT_EQ(board.GetTextPivotPos(0.1f, ScoreBoard::TextPivot::Center, 0.5f), -0.5f);
    EXPECT_FLOAT_EQ(board.GetTextPivotPos(0.1f, ScoreBoard::TextPivot::Left, 0.5f), 0.5f);
}

// The casts make values outside the enums. The five calls raise five different codes, so the code
// alone tells which check stopped the call.
TEST_F(ScoreBoardTest, UnknownModesColumnsAndAlignmentsRaiseTheirCodes)
{
    const Party party = Online(States::RoundPlaying, 1, 3, {{.Name = u"A"_s}});
    EXPECT_EQ(ErrorOf([&] { board.Refresh(party, nullptr, BoardModes(7)); }), u"ERROR-9363"_s);
    EXPECT_EQ(ErrorOf([&] { ScoreBoard::GetScoreBoardTitleColumnName(party, BoardModes(7)); }), u"ERROR-1004"_s);
    EXPECT_EQ(ErrorOf([&] { ScoreBoard::GetColumnNameFor(SBC(9), party, BoardModes::RoundScore); }), u"ERROR-1947"_s);
    EXPECT_EQ(ErrorOf([&] { ScoreBoard::GetApproxNeededCharsFor(SBC(9)); }), u"ERROR-2959"_s);
    EXPECT_EQ(ErrorOf([&] { board.GetTextPivotPos(1, ScoreBoard::TextPivot(5), 0); }), u"ERROR-7492"_s);
}
