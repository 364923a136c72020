#pragma once

#include "ui/elements/Element.h"

#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Quibblix::Game {
class RoundEndedWindow;
}

namespace Quibblix::GameScreen {

// The view's side of the round-ended window, shown while the window is active: the
// message below the winner's picture, the help popup and how far the snail has crawled. Follow
// takes the rules' state; each property signals only when it changed.
class RoundEndedState : public Quibblix::Ui::Element {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game screen")
    // From its first line: the rules' text opens with blank lines for a picture above it, and the
    // view places its parts itself.
    Q_PROPERTY(QString winnerText READ WinnerText NOTIFY winnerTextChanged)
    Q_PROPERTY(bool helpPopupVisible READ HelpPopupVisible NOTIFY helpPopupVisibleChanged)
    Q_PROPERTY(qreal snailFraction READ SnailFraction NOTIFY snailFractionChanged)
public:
    using Element::Element;

    void Follow(const Game::RoundEndedWindow& window);

    QString WinnerText() const { return winnerText; }
    bool HelpPopupVisible() const { return helpPopupVisible; }
    qreal SnailFraction() const { return snailFraction; }

    Q_SIGNAL void winnerTextChanged();
    Q_SIGNAL void helpPopupVisibleChanged();
    Q_SIGNAL void snailFractionChanged();

private:
    QString winnerText;
    bool helpPopupVisible = false;
    qreal snailFraction = 0;
};

} // namespace Quibblix::GameScreen
