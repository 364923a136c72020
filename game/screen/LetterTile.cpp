/*
 * Copies a letter button's state into the properties the view binds to, and hands clicks back to
 * the game. The button is polled through Follow, which signals only real differences, with looks
 * and position apart, so a moving letter does not refresh its text and colours.
 */
#include "game/screen/LetterTile.h"

#include "ui/Skin.h"

namespace Quibblix::GameScreen {

LetterTile::LetterTile(std::function<void(Game::ButtonLetter*)> clicked, QObject* parent)
    : QObject(parent), clicked(std::move(clicked))
{
}

void LetterTile::Follow(Game::ButtonLetter* followed, bool inPlay, const Ui::Skins::Skin* skin)
{
    letter = followed;
    const bool nowShown = letter && inPlay && letter->Visible;
    const QString nowText = letter ? letter->Text : QString();
    const bool nowHinted = letter && letter->Highlight() != Game::ButtonLetter::Highlights::None;
    // With no letter or no skin the old colour stands, so it counts as unchanged.
    const QColor nowBackground = letter && skin ? skin->GetColor(letter->BackgroundSource) : backgroundColor;
    const QColor nowLetter = letter && skin ? skin->GetColor(letter->HighlightSource) : letterColor;
    const Game::ButtonLetter::Types nowType = letter ? letter->Type : Game::ButtonLetter::Types::Normal;
    if (nowShown != shown || nowText != text || nowHinted != hinted || nowBackground != backgroundColor
        || nowLetter != letterColor || nowType != type) {
        // All fields are stored before the signal, so its handlers read one consistent state.
        shown = nowShown;
        type = nowType;
        text = nowText;
        hinted = nowHinted;
        backgroundColor = nowBackground;
        letterColor = nowLetter;
        Q_EMIT changed();
    }
    if (!letter)
        return;
    const qreal x = letter->Position.x();
    // The rules' y grows upwards: a letter at 30 gets centreY -30.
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
