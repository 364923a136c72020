// Where the letter buttons stand (line, grid, scattered) and the Mix button's slide.
#include "game/screen/GameController.h"

#include "app/Settings.h"
#include "app/root/ProgramGlobal.h"
#include "game/LetterLayout.h"

namespace Quibblix::GameScreen {

using Layouts = App::Settings::LetterLayouts;

namespace {

// The largest tile, in steps of a tenth, whose grid cells hold every letter in the area.
qreal FittingTileSize(qreal width, qreal height, qreal maxTile, int letters)
{
    // Tries seven sizes, from maxTile down to four tenths of it, and falls back to a third even if
    // the letters do not fit then. int() drops part cells: an area 3.9 cells wide and 2.9 high
    // counts as 3 * 2 = 6, so seven letters need a smaller tile. A maxTile of zero skips the loop,
    // so nothing is divided by zero.
    const qreal cell = Game::LetterLayout::GRID_CELL_PER_BUTTON_WIDTH;
    for (qreal tile = maxTile; tile > maxTile / 3; tile -= maxTile / 10) {
        if (int(width / (tile * cell)) * int(height / (tile * cell)) >= letters)
            return tile;
    }
    return maxTile / 3;
}

} // namespace

void GameController::ReArrangeButtonLetterPositions()
{
    ArrangeLetters(Game::LetterLayout::Order::Dealt);
}

void GameController::ArrangeLetters(Game::LetterLayout::Order order)
{
    letterMixingAnimator.StopAnimation();
    // The size depends on the number of letters as well as on the area, so it is worked out anew
    // for each arrangement.
    tileSize = FittingTileSize(letterAreaWidth, letterAreaHeight, maxTileSize, wordEntry.LetterFolder.Count());
    const auto w = static_cast<float>(letterAreaWidth);
    const auto h = static_cast<float>(letterAreaHeight);
    const auto tile = static_cast<float>(tileSize);
    // The scattered tiles keep half a tile from the edges, so that none is cut off.
    const Game::LocalRect rect{-w / 2 + tile / 2, -h / 2 + tile / 2, std::max(w - tile, 0.0f), std::max(h - tile, 0.0f)};
    // The rectangle is centred on the origin: an area 300 wide with tiles of 60 starts at -120 and
    // is 240 wide.
    Game::LetterLayout::ReArrangeButtonLetterPositions(wordEntry.LetterFolder, App::Settings::The().LetterLayout, rect,
                                                       tile, tile, order);
}

void GameController::SetLetterArea(qreal width, qreal height, qreal maxTile)
{
    // An area without size is ignored, and the last usable one stays.
    if (width <= 0 || height <= 0 || maxTile <= 0)
        return;
    // The same area reported again must not reach ArrangeLetters, which would stop a running Mix
    // slide.
    if (qFuzzyCompare(width, letterAreaWidth) && qFuzzyCompare(height, letterAreaHeight) &&
        qFuzzyCompare(maxTile, maxTileSize))
        return;
    letterAreaWidth = width;
    letterAreaHeight = height;
    maxTileSize = maxTile;
    Handle("SetLetterArea", [this] { ArrangeLetters(Game::LetterLayout::Order::Kept); });
    SyncParts();
}

void GameController::ButtonMix_Clicked()
{
    Handle("ButtonMix_Clicked", [this] {
        if (!IsRoundPlaying())
            return;
        sounds.Play(Game::GameplayAudio::LetterMixAudio);
        letterMixingAnimator.StartAnimation(wordEntry.LetterFolder);
    });
    SyncParts();
}

void GameController::ButtonLayout_Clicked()
{
    Handle("ButtonLayout_Clicked", [this] {
        App::Settings& settings = App::Settings::The();
        // The setting has to change before ArrangeLetters runs, because that reads the layout from
        // the settings.
        switch (settings.LetterLayout) {
        case Layouts::Line: settings.LetterLayout = Layouts::Grid; break;
        case Layouts::Grid: settings.LetterLayout = Layouts::Random; break;
        case Layouts::Random: settings.LetterLayout = Layouts::Line; break;
        }
        root.PlayButtonAudio();
        ArrangeLetters(Game::LetterLayout::Order::Kept);
    });
    SyncParts();
}

} // namespace Quibblix::GameScreen
