#pragma once

#include <QStringList>
#include <functional>
#include <optional>

namespace Quibblix::Game {

// An answer without error to spending a hint.
struct HintGrant {
    // The hint count of the profile in the answer, which the screen has already made the session's
    // profile. None when the answer carries the session's own profile (offline practice): the count
    // the hint leaves there is the one that counts.
    std::optional<int> ProfileHintCount;
};

// What hints ask of the game screen and the session.
class IHintOwner {
public:
    virtual ~IHintOwner() = default;
    virtual bool IsRoundPlaying() const = 0;
    virtual const QStringList& MyFoundWords() const = 0;
    // The hints the session's profile holds.
    virtual int SessionHintCount() const = 0;
    virtual void SetSessionHintCount(int count) = 0;
    // Online it asks the server to spend a hint and calls back only on an answer without error;
    // offline it grants the hint at once.
    virtual void UseHint(std::function<void(const HintGrant& grant)> callback) = 0;
};

} // namespace Quibblix::Game
