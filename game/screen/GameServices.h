#pragma once

#include "game/GameAudio.h"
#include "game/GameplayAudio.h"
#include "game/IFrameRateVotes.h"
#include "game/INastyWordFilter.h"
#include "game/ISymbolFont.h"
#include "game/ITextMeasurer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <functional>

namespace Quibblix::Ui {
class FPSController;
}

namespace Quibblix::Root {
class ProgramGlobal;
}

namespace Quibblix::GameScreen {

// The player's choice and the current language's offensive-word list.
class NastyWordFilter : public Game::INastyWordFilter {
public:
    explicit NastyWordFilter(const Root::ProgramGlobal& root) : root(root) {}
    bool HideNastyWords() const override;
    bool IsNastyWord(const QString& word) const override;

private:
    const Root::ProgramGlobal& root;
};

// Plays the screen's clips by their configured names through the scene's clip player. The button
// click is the application's own (buttonClick): it follows the menu-sound switch and sounds once
// a frame however many buttons are pressed.
class GameSounds : public Game::IGameAudio, public Game::IGameplayAudio {
public:
    using ClipPlayer = std::function<void(const QString& clip, float pitch)>;

    GameSounds(ClipPlayer player, std::function<void()> buttonClick)
        : player(std::move(player)), buttonClick(std::move(buttonClick))
    {
    }

    void Play(Game::GameAudio clip) override;
    void Play(Game::GameplayAudio clip, float pitch = 1.0f) override;

    static QString ClipName(Game::GameAudio clip);
    static QString ClipName(Game::GameplayAudio clip);

private:
    ClipPlayer player;
    std::function<void()> buttonClick;
};

// The governor, for the rules' animations; a screen without a governor animates at any rate.
class FrameRateVotes : public Game::IFrameRateVotes {
public:
    explicit FrameRateVotes(Ui::FPSController* governor) : governor(governor) {}
    void AddFPSVote(const void* voter, Rate rate, float durationSec) override;
    void RemoveVotesOf(const void* voter) override;

private:
    Ui::FPSController* governor;
};

// Widths of rich texts in the scoreboard's font, in pixels of the board's design width, laid out
// as the view's rich text lays them out: the tags take no room, and a sized span counts at its size.
class FontTextMeasurer : public Game::ITextMeasurer {
public:
    explicit FontTextMeasurer(const QFont& font) : font(font) {}
    float GetTextWidth(const QString& richText) override;

private:
    QFont font;
};

class SymbolFont : public Game::ISymbolFont {
public:
    explicit SymbolFont(const QFont& font) : metrics(font) {}
    bool HasCharacter(QChar symbol) const override { return metrics.inFont(symbol); }

private:
    QFontMetricsF metrics;
};

} // namespace Quibblix::GameScreen
