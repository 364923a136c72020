#pragma once

#include "common/LetterLayouts.h"
#include "game/LetterFolder.h"

#include <QVector2D>
#include <QVector3D>
#include <vector>

namespace Quibblix::Game {

// A grid: x columns and y rows.
struct Int2 {
    int x = 0;
    int y = 0;
    friend bool operator==(const Int2&, const Int2&) = default;
};

// A rectangle local to the letter container, whose origin is its centre; y grows upwards.
struct LocalRect {
    float Left = 0.0f;
    float Bottom = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    float Right() const { return Left + Width; }
    float Top() const { return Bottom + Height; }
};

// Where the letter buttons of a round stand: in one row, in a grid suited to the container, or
// scattered at random without touching. Positions are in the container's layout units.
class LetterLayout {
public:
    using LetterLayouts = Common::LetterLayouts;

    // One grid cell is a button and its spacing.
    static constexpr float GRID_CELL_PER_BUTTON_WIDTH = 1.4f;
    // The wanted distance between two scattered buttons' centres, in button widths.
    static constexpr float RANDOM_DISTANCE_PER_BUTTON_WIDTH = 1.8f;
    static constexpr int RANDOM_MAX_PASSES = 2000;

    // Dealt: the buttons take the places in a random order, as for new letters. Kept: they keep
    // the order in which a reader meets them now (rows from the top, each from the left), so that
    // a new size or layout moves the letters without mixing them.
    enum class Order { Dealt, Kept };

    // Places the buttons of the folder, whose local rectangle is rect. buttonWidth: the button
    // template's laid-out width; buttonWidthSetting: its width as set on the template.
    static void ReArrangeButtonLetterPositions(LetterFolder& letterFolder, LetterLayouts layout, const LocalRect& rect,
                                               float buttonWidth, float buttonWidthSetting,
                                               Order order = Order::Dealt);

    static Int2 GetBestGridForLetters(LetterLayouts layout, Int2 maxGridInTerritory, int numberOfLetters);
    // Raises "ERROR-8731" for a layout that is not a grid.
    static int GetGridScore(Int2 grid, Int2 territoryGrid, LetterLayouts layout, int numberOfLetters);
    // The buttons take the cells in a random order; a short last row is centred when asked.
    static std::vector<QVector3D> ArrangeButtonLettersInGrid(Int2 grid, float gridCellSize,
                                                             bool alignLastRowToMiddle, int numberOfLetters);
    // The grid's cells in reading order.
    static std::vector<QVector3D> GridCells(Int2 grid, float gridCellSize, bool alignLastRowToMiddle,
                                            int numberOfLetters);
    // The folder's buttons by index, in the order a reader meets them.
    static std::vector<int> ReadingOrder(const LetterFolder& letterFolder);
    static std::vector<QVector3D> RandomizeButtonLetterPositions(const LocalRect& rect, float buttonWidthSetting,
                                                                 int numberOfLetters);

    static QVector2D GetRandomBetweenBounds(const LocalRect& rect);
    static QVector2D GetClampedBetweenBounds(QVector2D point, const LocalRect& rect);
};

} // namespace Quibblix::Game
