#include "game/screen/LetterTile.h"

namespace Quibblix::GameScreen {

LetterTile::LetterTile(std::function<void(Game::ButtonLetter*)> clicked, QObject* parent)
    : QObject(parent), clicked(std::move(clicked))
{
}

void LetterTile::Follow(Game::ButtonLetter* followed, bool play)
{
    letter = followed;
    inPlay = play;
    Sync();
}

void LetterTile::Sync()
{
    const bool nowShown = letter && inPlay && letter->Visible;
    const QString nowText = letter ? letter->Text : QString();
    const bool nowExtra = letter && letter->Type != Game::ButtonLetter::Types::Normal;
    const int nowHighlight = letter ? static_cast<int>(letter->Highlight()) : 0;
    if (nowShown != shown || nowText != text || nowExtra != extra || nowHighlight != highlight) {
        shown = nowShown;
        text = nowText;
        extra = nowExtra;
        highlight = nowHighlight;
        Q_EMIT changed();
    }
    if (!letter)
        return;
    const qreal x = letter->Position.x();
    const qreal y = -letter->Position.y();
    if (x != centreX || y != centreY) {
        centreX = x;
        centreY = y;
        Q_EMIT moved();
    }
}

void LetterTile::Click()
{
    if (letter && shown)
        clicked(letter);
}

} // namespace Quibblix::GameScreen
