// The scoreboard: its table in the current mode, the mode buttons, its box and the skin's colours
// that every text of the screen is drawn in.
#include "game/screen/GameController.h"

#include "app/root/ProgramGlobal.h"
#include "ui/Skin.h"

using namespace Qt::StringLiterals;

namespace Quibblix::GameScreen {

using Ui::Skins::Source;

void GameController::RefreshScoreBoard(std::optional<Game::ScoreBoard::Modes> mode)
{
    if (party && user)
        scoreBoard.Refresh(*party, user, mode);
}

void GameController::ButtonScoreBoardMode_Clicked(int mode)
{
    Handle("ButtonScoreBoardMode_Clicked", [this, mode] {
        if (mode < 0 || mode >= Game::ScoreBoard::MODE_COUNT)
            return;
        root.PlayButtonAudio();
        RefreshScoreBoard(static_cast<Game::ScoreBoard::Modes>(mode));
    });
    SyncParts();
}

void GameController::SetScoreBoardBox(qreal width, const QFont& font)
{
    if (width <= 0 || (qFuzzyCompare(width, scoreBoardWidth) && font == scoreBoardFont))
        return;
    Handle("SetScoreBoardBox", [&] {
        scoreBoardWidth = width;
        scoreBoardFont = font;
        // The board keeps its measurer for its life; a new font is a new measurer behind it.
        *textMeasurer = FontTextMeasurer(font);
        scoreBoard.ReInit(static_cast<float>(width));
        RefreshScoreBoard();
    });
    SyncParts();
}

void GameController::ApplySkinColors()
{
    const Ui::Skins::Skin* skin = Ui::Skins::Skin::Current();
    if (!skin)
        return;
    const Game::PanelColors colors{skin->GetColor(Source::PanelBackgroundColor), skin->GetColor(Source::PanelTextNormalColor),
                                   skin->GetColor(Source::PanelTextLightColor), skin->GetColor(Source::PanelTextDarkColor)};
    scoreBoard.Colors = colors;
    roundEndedWindow.SetColors(colors);
    foundWordsList.Colors = colors;
    // The clock and the word being typed are drawn in the round title's colour.
    clock.ColorDefault = skin->GetColor(Source::BackgroundColorI);
    wordEntry.SetCurrentWordBaseColor(clock.ColorDefault);
}

} // namespace Quibblix::GameScreen
