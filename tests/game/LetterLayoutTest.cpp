/*
 * Checks how LetterLayout scores and picks a grid for a number of letters, and where it then puts
 * the letter buttons inside a rectangle. The tests climb from the grid score, through the choice
 * of the best grid and the cell positions, up to ReArrangeButtonLetterPositions, which works on a
 * whole LetterFolder. Placing draws on the generator behind CommonHelper::Seed, so the order of
 * the letters is random unless a test seeds it. The last test adds the letters' texts, to tell a
 * new deal from a mere move.
 */
#include "common/CommonHelper.h"
#include "common/Error.h"
#include "game/LetterLayout.h"

#include <QSet>
#include <gtest/gtest.h>
#include <map>

using namespace Quibblix::Game;
using Layouts = LetterLayout::LetterLayouts;

namespace Quibblix::Game {

// Lives in the named namespace, not the anonymous one below, so that argument-dependent lookup
// finds it when GoogleTest streams an Int2 into a failure message.
std::ostream& operator<<(std::ostream& out, const Int2& grid) { return out << '(' << grid.x << ", " << grid.y << ')'; }

} // namespace Quibblix::Game

namespace {

// Looks at positions only, not at the extent of a button. The borders count as inside, so a
// position exactly on an edge or corner passes.
void ExpectInside(const std::vector<QVector3D>& positions, const LocalRect& rect)
{
    for (const QVector3D& p : positions) {
        EXPECT_GE(p.x(), rect.Left);
        EXPECT_LE(p.x(), rect.Right());
        EXPECT_GE(p.y(), rect.Bottom);
        EXPECT_LE(p.y(), rect.Top());
        EXPECT_EQ(p.z(), 0.0f);
    }
}

float SmallestDistance(const std::vector<QVector3D>& positions)
{
    float smallest = std::numeric_limits<float>::max();
    for (size_t k = 0; k < positions.size(); ++k)
        for (size_t l = k + 1; l < positions.size(); ++l)
            smallest = std::min(smallest, positions[k].distanceToPoint(positions[l]));
    return smallest;
}

// Buttons per row, top row first.
std::vector<int> RowLengths(const std::vector<QVector3D>& positions)
{
    // The exact float y is the key, so buttons count as one row only if the layout gives them the
    // identical y. Descending order puts the largest y, the top row, first.
    std::map<float, int, std::greater<>> rows;
    for (const QVector3D& p : positions)
        ++rows[p.y()];
    std::vector<int> lengths;
    for (const auto& [y, count] : rows)
        lengths.push_back(count);
    return lengths;
}

} // namespace

TEST(LetterLayout, GridScores)
{
    struct Case {
        Int2 grid;
        Int2 territory;
        Layouts layout;
        int letters;
        int score;
    };
    // The two rows with 7 x 1 differ in the territory alone: 9 columns wide it scores 7, 4 columns
    // wide it scores -53, so three columns too many cost 60. For eight letters in 5 x 5, 4 x 2 and
    // 3 x 3 tie at 9, which BestGrids below builds on.
    const Case cases[] = {
        {{3, 3}, {5, 4}, Layouts::Grid, 9, 11},  {{5, 2}, {5, 4}, Layouts::Grid, 9, 7},
        {{9, 1}, {5, 4}, Layouts::Grid, 9, -73}, {{4, 2}, {5, 5}, Layouts::Grid, 8, 9},
        {{3, 3}, {5, 5}, Layouts::Grid, 8, 9},   {{2, 4}, {5, 5}, Layouts::Grid, 8, 0},
        {{7, 1}, {9, 3}, Layouts::Line, 7, 7},   {{7, 1}, {4, 6}, Layouts::Line, 7, -53},
        {{4, 2}, {4, 6}, Layouts::Line, 7, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LetterLayout::GetGridScore(c.grid, c.territory, c.layout, c.letters), c.score) << c.grid;
    // The inner catch reads the message and throws again; swallowing the error there would leave
    // EXPECT_THROW with nothing to see.
    EXPECT_THROW(
        {
            try {
                LetterLayout::GetGridScore({3, 3}, {5, 5}, Layouts::Random, 9);
            } catch (const Quibblix::Common::Error& error) {
                EXPECT_EQ(error.Message().toStdString(), "ERROR-8731");
                throw;
            }
        },
        Quibblix::Common::Error);
}

TEST(LetterLayout, BestGrids)
{
    struct Case {
        Layouts layout;
        Int2 territory;
        int letters;
        Int2 best;
    };
    const Case cases[] = {
        {Layouts::Line, {9, 3}, 7, {7, 1}},
        {Layouts::Line, {4, 6}, 7, {4, 2}},
        {Layouts::Grid, {5, 4}, 9, {3, 3}},
        // (4, 2) scores as much as (3, 3), which comes first.
        {Layouts::Grid, {5, 5}, 8, {3, 3}},
        // Nothing fits: the least overflow with the best shape.
        {Layouts::Line, {2, 2}, 9, {3, 3}},
        {Layouts::Grid, {1, 1}, 4, {2, 2}},
        {Layouts::Line, {9, 3}, 1, {1, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LetterLayout::GetBestGridForLetters(c.layout, c.territory, c.letters), c.best)
            << c.territory << " " << c.letters;
}

TEST(LetterLayout, GridRowsAreCentredAndTheShortLastRowToo)
{
    Quibblix::Common::CommonHelper::Seed(3);
    const auto positions = LetterLayout::ArrangeButtonLettersInGrid({3, 3}, 84.0f, true, 8);
    EXPECT_EQ(RowLengths(positions), (std::vector<int>{3, 3, 2}));
    QSet<QPair<float, float>> cells;
    for (const QVector3D& p : positions)
        cells.insert({p.x(), p.y()});
    // Three columns 84 apart lie at -84, 0 and 84. The last row has two buttons, so centring puts
    // them half a cell either side of the middle, at -42 and 42.
    const QSet<QPair<float, float>> expected{{-84, 84}, {0, 84},  {84, 84}, {-84, 0},
                                             {0, 0},    {84, 0},  {-42, -84}, {42, -84}};
    EXPECT_EQ(cells, expected);

    // Four columns 10 apart start at -15. The second row holds three of the seven letters: centred
    // it would start at -10, unaligned it keeps the column at -15.
    const auto unaligned = LetterLayout::ArrangeButtonLettersInGrid({4, 2}, 10.0f, false, 7);
    float lowestLeft = 0;
    for (const QVector3D& p : unaligned)
        if (p.y() < 0)
            lowestLeft = std::min(lowestLeft, p.x());
    EXPECT_FLOAT_EQ(lowestLeft, -15.0f) << "without centring the last row starts at the left";
}

TEST(LetterLayout, GridLettersTakeTheirCellsInARandomOrder)
{
    // The x values joined in button order serve as a fingerprint of the deal. Two seeds may give
    // the same one, so more than one distinct string among five is enough.
    QSet<QString> orders;
    for (quint32 seed = 1; seed <= 5; ++seed) {
        Quibblix::Common::CommonHelper::Seed(seed);
        QString order;
        for (const QVector3D& p : LetterLayout::ArrangeButtonLettersInGrid({5, 1}, 10.0f, true, 5))
            order += QString::number(p.x());
        orders.insert(order);
    }
    EXPECT_GT(orders.size(), 1);
}

TEST(LetterLayout, LineAndGridKeepTheLettersInsideARectThatHasRoomAndApart)
{
    const LocalRect rect{-400.0f, -200.0f, 800.0f, 400.0f};
    for (const Layouts layout : {Layouts::Line, Layouts::Grid}) {
        for (int n = 1; n <= 12; ++n) {
            LetterFolder folder;
            folder.SetButtonCount(n);
            LetterLayout::ReArrangeButtonLetterPositions(folder, layout, rect, 60.0f, 60.0f);
            std::vector<QVector3D> positions;
            for (const auto& button : folder)
                positions.push_back(button->Position);
            SCOPED_TRACE(n);
            ExpectInside(positions, rect);
            if (n > 1) {
                // The 0.01 absorbs float rounding where neighbours lie just one cell apart.
                EXPECT_GE(SmallestDistance(positions), 60.0f * LetterLayout::GRID_CELL_PER_BUTTON_WIDTH - 0.01f);
            }
        }
    }
}

TEST(LetterLayout, RandomLettersStayInsideAndApart)
{
    Quibblix::Common::CommonHelper::Seed(11);
    const LocalRect rect{-400.0f, -200.0f, 800.0f, 400.0f};
    const auto positions = LetterLayout::RandomizeButtonLetterPositions(rect, 60.0f, 12);
    ASSERT_EQ(positions.size(), 12u);
    ExpectInside(positions, rect);
    EXPECT_GE(SmallestDistance(positions), 60.0f * LetterLayout::RANDOM_DISTANCE_PER_BUTTON_WIDTH);

    const auto one = LetterLayout::RandomizeButtonLetterPositions(rect, 60.0f, 1);
    ExpectInside(one, rect);
}

TEST(LetterLayout, RandomLettersInACrowdedRectStayInsideAndNeverOnTopOfEachOther)
{
    // Tight for eleven buttons: several are pushed into the same corner on the way.
    const LocalRect rect{-100.0f, -66.0f, 200.0f, 133.0f};
    for (quint32 seed = 1; seed <= 40; ++seed) {
        Quibblix::Common::CommonHelper::Seed(seed);
        const auto positions = LetterLayout::RandomizeButtonLetterPositions(rect, 60.0f, 11);
        ExpectInside(positions, rect);
        // Only distinct positions are asked for here, not the minimum spacing of the roomy test
        // above, because eleven buttons 60 wide crowd a 200 x 133 rectangle.
        EXPECT_GT(SmallestDistance(positions), 0.0f) << seed;
    }
}

TEST(LetterLayout, AScreenWithoutLettersYetHasNothingToPlaceInAnyLayout)
{
    LetterFolder folder;
    // With zero buttons there is no grid to choose and no distance to keep; getting through the
    // three layouts without an exception is the main check.
    for (const Layouts layout : {Layouts::Line, Layouts::Grid, Layouts::Random})
        LetterLayout::ReArrangeButtonLetterPositions(folder, layout, {-100, -50, 200, 100}, 40.0f, 40.0f);
    EXPECT_EQ(folder.Count(), 0);
}

TEST(LetterLayout, AnUnlaidOutTemplateStillGivesPositions)
{
    LetterFolder folder;
    folder.SetButtonCount(4);
    // Both button sizes are zero. A layout that divided zero by zero would put NaN in x, and NaN
    // spreads through later arithmetic.
    LetterLayout::ReArrangeButtonLetterPositions(folder, Layouts::Line, {-100, -50, 200, 100}, 0.0f, 0.0f);
    for (const auto& button : folder)
        EXPECT_FALSE(std::isnan(button->Position.x()));
}

namespace {

// The letters as a reader meets them: rows from the top, each from the left.
QString ReadLetters(const LetterFolder& folder)
{
    QString read;
    for (const int i : LetterLayout::ReadingOrder(folder))
        read += folder.At(i).Text;
    return read;
}

} // namespace

TEST(LetterLayout, ANewSizeOrLayoutMovesTheLettersWithoutMixingThem)
{
    Quibblix::Common::CommonHelper::Seed(5);
    LetterFolder folder;
    const QString letters = QStringLiteral("ANEGMELTEIM");
    folder.SetButtonCount(static_cast<int>(letters.size()));
    for (int i = 0; i < folder.Count(); ++i)
        folder.At(i).Text = letters.at(i);
    const LocalRect wide{-400.0f, -100.0f, 800.0f, 200.0f};
    LetterLayout::ReArrangeButtonLetterPositions(folder, Layouts::Line, wide, 60.0f, 60.0f);
    const QString dealt = ReadLetters(folder);
    // If the dealt order equalled the original one, the loop below could not tell keeping the
    // order from going back to index order, so the test stops.
    ASSERT_NE(dealt, letters) << "a deal mixes the letters";

    struct Step {
        Layouts layout;
        LocalRect rect;
    };
    // A phone's width, turned to landscape and back, then the other grid layout.
    for (const Step& step : {Step{Layouts::Line, {-180.0f, -150.0f, 360.0f, 300.0f}},
                             Step{Layouts::Line, {-450.0f, -80.0f, 900.0f, 160.0f}},
                             Step{Layouts::Grid, {-180.0f, -150.0f, 360.0f, 300.0f}},
                             Step{Layouts::Line, wide}}) {
        // Order::Kept sets these calls apart from the first one, whose default deals the letters
        // anew. The comparison is with that first deal, not with the step before, so a slip in any
        // step shows.
        LetterLayout::ReArrangeButtonLetterPositions(folder, step.layout, step.rect, 60.0f, 60.0f,
                                                     LetterLayout::Order::Kept);
        EXPECT_EQ(ReadLetters(folder), dealt) << "width " << step.rect.Width;
    }
}
