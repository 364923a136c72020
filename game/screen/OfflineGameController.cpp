#include "game/screen/OfflineGameController.h"

#include "app/root/Session.h"

namespace Quibblix::GameScreen {

OfflineGameController::OfflineGameController(Root::ProgramGlobal& root, Ui::FrameLoop& loop,
                                             Ui::FPSController* governor, GameSounds::ClipPlayer clips, QObject* parent)
    : GameController(root, loop, governor, std::move(clips), parent), game(*this, currentDictionary, sounds)
{
    // The platform's menu key opens no settings window over a practice round.
    menuButtonEnabled = false;
}

void OfflineGameController::Show(EscHandlerWindow* caller)
{
    Handle("Show", [&] {
        EscHandlerWindow::Show(caller);
        ResetForNewParty();
        sounds.Play(Game::GameAudio::PartyJoinAudio);
        game.Open(Root::Session::UserName(), UtcNow());
        SchedulePoll();
    });
    PublishChanges();
}

void OfflineGameController::Close()
{
    CloseScreen();
    game.Close();
}

void OfflineGameController::ButtonBack_Clicked()
{
    Close();
}

void OfflineGameController::UpdateScreen(const Ui::Frame& frame)
{
    GameController::UpdateScreen(frame);
    if (Visible())
        game.AnimatePartyManually(frame.FrameCount, UtcNow());
}

void OfflineGameController::GetAllFoundWords(std::function<void(const Common::Responses::AllFoundWordsResponse*)> callback)
{
    if (!party)
        return;
    const Common::Responses::AllFoundWordsResponse response(*party);
    callback(&response);
}

void OfflineGameController::PollParty()
{
    if (party)
        GameController::RefreshPartyUIFrom(party);
}

void OfflineGameController::AddFoundWord()
{
    game.AddFoundWord(wordEntry.CurrentWordText.Text, myFoundWords);
}

void OfflineGameController::UseHint(std::function<void(const Game::HintGrant& grant)> callback)
{
    callback(Game::HintGrant{});
}

void OfflineGameController::ButtonRoundEndedWindow_ButtonContinue_Clicked()
{
    scoreBoard.Mode = Game::ScoreBoard::Modes::RoundScore;
    game.StartNewRound(UtcNow());
}

void OfflineGameController::RefreshUIBecauseNewPartyState(Party& practice, User& me)
{
    party = &practice;
    user = &me;
    GameController::RefreshUIBecauseNewPartyState(practice, me, QString());
}

void OfflineGameController::RefreshPartyUIFrom(Party& practice)
{
    GameController::RefreshPartyUIFrom(&practice);
}

void OfflineGameController::SetHintCount(int count)
{
    SetSessionHintCount(count);
    SetHintButtonCount(count);
}

} // namespace Quibblix::GameScreen
