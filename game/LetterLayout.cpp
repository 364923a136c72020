/*
 * Computes where a round's letter buttons stand and writes the result into their Position.
 * ReArrangeButtonLetterPositions takes one of two paths: the Random layout scatters points and
 * pushes close pairs apart, while the other layouts pick the best-scoring grid for the container
 * and fill its cells, either shuffled or in the order the buttons are read now. Nothing is stored
 * between calls except the positions in the folder's buttons.
 */
#include "game/LetterLayout.h"

#include "common/CommonHelper.h"
#include "common/CommonMath.h"
#include "common/Error.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace Quibblix::Game {

using Common::CommonHelper;

namespace {

// Charged for each column or row that does not fit. The Line layout earns one point per column, so
// a column too many costs 19 net unless it also saves a row that does not fit.
constexpr int OVERFLOW_PENALTY = 20;
// Two buttons never push each other as if they were closer than this.
constexpr float MIN_PUSH_DISTANCE = 15.0f;
constexpr float PUSH_STRENGTH = 20111.0f;

// The x of a row's first button, in cells from the centre: 5 buttons start at -2, 4 at -1.5, so
// both rows are centred on 0.
float GridColumnOffset(int buttonsInRow)
{
    return static_cast<float>(-(buttonsInRow / 2)) + (buttonsInRow % 2 != 0 ? 0.0f : 0.5f);
}

// 7 letters in 3 columns leave 1, while 6 fill the last row and give 3, not 0. cols must not be 0.
int ButtonsInLastRow(int cols, int numberOfLetters)
{
    const int last = numberOfLetters % cols;
    return last == 0 ? cols : last;
}

// Whole cells that fit along a length, plus one. A template that is not laid out yet has no width.
int GridCellsAlong(float length, float cell)
{
    if (!(cell > 0.0f) || !(length > 0.0f))
        return 1;
    // The cap keeps the quotient within the range of int before the cast.
    return static_cast<int>(std::min(length / cell, 1.0e6f)) + 1;
}

float RandomFraction()
{
    return CommonHelper::Clamp01(CommonHelper::GetRandomFloat(0.0f, 1.0f));
}

} // namespace

void LetterLayout::ReArrangeButtonLetterPositions(LetterFolder& letterFolder, LetterLayouts layout,
                                                  const LocalRect& rect, float buttonWidth, float buttonWidthSetting,
                                                  Order order)
{
    const int n = letterFolder.Count();
    // The screen is laid out before a round deals its letters: there is nothing to place, and no
    // grid (the grid's rules divide by its columns).
    if (n == 0)
        return;
    std::vector<QVector3D> positions;
    if (layout == LetterLayouts::Random) {
        positions = RandomizeButtonLetterPositions(rect, buttonWidthSetting, n);
    } else {
        const float cell = buttonWidth * GRID_CELL_PER_BUTTON_WIDTH;
        const Int2 maxGrid{GridCellsAlong(rect.Width, cell), GridCellsAlong(rect.Height, cell)};
        const Int2 grid = GetBestGridForLetters(layout, maxGrid, n);
        positions = order == Order::Dealt ? ArrangeButtonLettersInGrid(grid, cell, true, n) : GridCells(grid, cell, true, n);
    }
    std::vector<int> buttons(static_cast<size_t>(n));
    std::iota(buttons.begin(), buttons.end(), 0);
    // The present positions are read here, before the loop below overwrites them; buttons[i] then
    // receives the i-th place.
    if (order == Order::Kept)
        buttons = ReadingOrder(letterFolder);
    for (size_t i = 0; i < buttons.size(); ++i)
        letterFolder.At(buttons[i]).Position = positions[i];
}

std::vector<int> LetterLayout::ReadingOrder(const LetterFolder& letterFolder)
{
    std::vector<int> order(static_cast<size_t>(letterFolder.Count()));
    std::iota(order.begin(), order.end(), 0);
    // Rows compared to a hundredth of a unit, so that the cells of one row, which share a height
    // up to rounding, read from the left.
    const auto row = [&](int i) { return qRound(letterFolder.At(i).Position.y() * 100.0f); };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (row(a) != row(b))
            return row(a) > row(b);
        return letterFolder.At(a).Position.x() < letterFolder.At(b).Position.x();
    });
    return order;
}

Int2 LetterLayout::GetBestGridForLetters(LetterLayouts layout, Int2 maxGridInTerritory, int numberOfLetters)
{
    // One row is the starting best and a challenger must score strictly higher, so a tie goes to
    // the single row, then to the fewest columns. In a territory of 4 by 3, 7 letters score 7 both
    // as 3 by 3 and as 4 by 2, and 3 by 3 is kept.
    Int2 best{numberOfLetters, 1};
    int bestScore = GetGridScore(best, maxGridInTerritory, layout, numberOfLetters);
    for (int cols = 1; cols <= numberOfLetters; ++cols) {
        const Int2 grid{cols, (numberOfLetters + cols - 1) / cols};
        const int score = GetGridScore(grid, maxGridInTerritory, layout, numberOfLetters);
        if (score > bestScore) {
            best = grid;
            bestScore = score;
        }
    }
    return best;
}

int LetterLayout::GetGridScore(Int2 grid, Int2 territoryGrid, LetterLayouts layout, int numberOfLetters)
{
    const int overflow = std::max(grid.x - territoryGrid.x, 0) + std::max(grid.y - territoryGrid.y, 0);
    const int base = -OVERFLOW_PENALTY * overflow;
    switch (layout) {
    case LetterLayouts::Line:
        return base + grid.x;
    case LetterLayouts::Grid:
        // Favours a grid at least as wide as tall, close to square, with a full last row. 7
        // letters as 3 by 3 get 5 + 2 * (1 - 0) = 7; as 5 by 2 in a territory 4 wide they get -20
        // + 5 + 2 * (2 - 3) = -17.
        return base + (grid.x >= grid.y ? 5 : 0) +
               2 * (ButtonsInLastRow(grid.x, numberOfLetters) - std::abs(grid.x - grid.y));
    default:
        throw Common::Error(u"ERROR-8731"_s);
    }
}

std::vector<QVector3D> LetterLayout::ArrangeButtonLettersInGrid(Int2 grid, float gridCellSize,
                                                                bool alignLastRowToMiddle, int numberOfLetters)
{
    const std::vector<QVector3D> cells = GridCells(grid, gridCellSize, alignLastRowToMiddle, numberOfLetters);
    std::vector<int> order(cells.size());
    std::iota(order.begin(), order.end(), 0);
    // Mixing only permutes the cell indices, so each button still gets a cell of its own.
    Common::CommonMath::Mix(order);
    std::vector<QVector3D> positions(cells.size());
    for (size_t i = 0; i < cells.size(); ++i)
        positions[static_cast<size_t>(order[i])] = cells[i];
    return positions;
}

std::vector<QVector3D> LetterLayout::GridCells(Int2 grid, float gridCellSize, bool alignLastRowToMiddle,
                                               int numberOfLetters)
{
    const int n = std::max(numberOfLetters, 0);
    std::vector<QVector3D> positions(static_cast<size_t>(n));
    // Height of the first row in cells: 3 rows stand at 1, 0 and -1, while 4 rows start at 1.5.
    const float topRow = static_cast<float>(grid.y / 2) - (grid.y % 2 != 0 ? 0.0f : 0.5f);
    int b = 0;
    int j = 0;
    for (int i = 0; i < n; ++i) {
        // A short last row is centred by its own count: for 7 letters in 3 columns the seventh
        // gets offset 0, below the middle column.
        const bool lastRow = j == grid.y - 1 && alignLastRowToMiddle;
        const float offset = GridColumnOffset(lastRow ? ButtonsInLastRow(grid.x, n) : grid.x);
        positions[static_cast<size_t>(i)] = QVector3D((offset + static_cast<float>(b)) * gridCellSize, (topRow - static_cast<float>(j)) * gridCellSize,
                      0.0f);
        if (++b == grid.x) {
            b = 0;
            ++j;
        }
    }
    return positions;
}

std::vector<QVector3D> LetterLayout::RandomizeButtonLetterPositions(const LocalRect& rect, float buttonWidthSetting,
                                                                    int numberOfLetters)
{
    const int n = std::max(numberOfLetters, 0);
    std::vector<QVector2D> p(static_cast<size_t>(n));
    for (QVector2D& point : p)
        point = GetRandomBetweenBounds(rect);

    const float wantedDistance = buttonWidthSetting * RANDOM_DISTANCE_PER_BUTTON_WIDTH;
    // Moves take effect at once, and separating one pair may bring another together, hence the
    // repeats until a pass pushes nothing. In a rectangle too small for the wanted distance that
    // may never happen, and the pass limit ends the loop.
    for (int pass = 0; pass < RANDOM_MAX_PASSES; ++pass) {
        bool pushed = false;
        for (int k = 0; k < n; ++k) {
            for (int l = k + 1; l < n; ++l) {
                QVector2D& a = p[static_cast<size_t>(k)];
                QVector2D& b = p[static_cast<size_t>(l)];
                QVector2D delta = b - a;
                const float distance = std::max(delta.length(), MIN_PUSH_DISTANCE);
                if (distance >= wantedDistance)
                    continue;
                // Two buttons on the very same spot (both pressed into a corner) have no direction
                // between them; they part along a random one instead of staying stacked.
                if (delta.isNull()) {
                    const float angle = CommonHelper::GetRandomFloat(0.0f, 6.2831853f);
                    delta = QVector2D(std::cos(angle), std::sin(angle)) * MIN_PUSH_DISTANCE;
                }
                // The push falls with the square of the distance: about 2 units for each button at
                // distance 100, and at most about 89 at the floor of 15.
                const QVector2D push = delta / distance * (PUSH_STRENGTH / (distance * distance));
                a = GetClampedBetweenBounds(a - push, rect);
                b = GetClampedBetweenBounds(b + push, rect);
                pushed = true;
            }
        }
        if (!pushed)
            break;
    }

    std::vector<QVector3D> positions;
    positions.reserve(p.size());
    for (const QVector2D& point : p)
        positions.emplace_back(point.x(), point.y(), 0.0f);
    return positions;
}

QVector2D LetterLayout::GetRandomBetweenBounds(const LocalRect& rect)
{
    const float u1 = RandomFraction();
    const float u2 = RandomFraction();
    return {rect.Left + rect.Width * u1, rect.Bottom + rect.Height * u2};
}

QVector2D LetterLayout::GetClampedBetweenBounds(QVector2D point, const LocalRect& rect)
{
    // std::clamp needs an upper bound not below the lower one; the max collapses a rectangle of
    // negative size to its left or bottom edge.
    return {std::clamp(point.x(), rect.Left, std::max(rect.Left, rect.Right())),
            std::clamp(point.y(), rect.Bottom, std::max(rect.Bottom, rect.Top()))};
}

} // namespace Quibblix::Game
