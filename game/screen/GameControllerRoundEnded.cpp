// The round-ended window's Continue button, from the view and from Enter.
#include "game/screen/GameController.h"

#include "app/root/ProgramGlobal.h"
#include "common/UserSymbolInfo.h"

namespace Quibblix::GameScreen {

void GameController::ButtonRoundEndedWindow_Continue()
{
    Handle("ButtonRoundEndedWindow_Continue",
           [this] { roundEndedWindow.ButtonContinue_Clicked(continueButtonDecreaseWaitTimeSec); });
    PublishChanges();
}

void GameController::ButtonRoundEndedWindow_Help()
{
    Handle("ButtonRoundEndedWindow_Help", [this] { roundEndedWindow.ButtonHelp_Clicked(); });
    PublishChanges();
}

void GameController::ButtonHelpPopupClose_Clicked()
{
    Handle("ButtonHelpPopupClose_Clicked", [this] {
        roundEndedWindow.CloseHelpPopup();
        root.PlayButtonAudio();
    });
    PublishChanges();
}

QString GameController::WinnerText() const
{
    // The texts open with blank lines for a layout that has the winner's picture above them; the
    // view places its parts itself.
    QString text = roundEndedWindow.WinnerText.Text();
    qsizetype blank = 0;
    while (blank < text.size() && text.at(blank) == u'\n')
        ++blank;
    return text.mid(blank);
}

QString GameController::SnailSymbol()
{
    return QString(QChar(Common::UserSymbolInfo::SNAIL_CHAR));
}

} // namespace Quibblix::GameScreen
