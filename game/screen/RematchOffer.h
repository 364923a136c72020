#pragma once

#include "common/Languages.h"
#include "ui/elements/ButtonElement.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>
#include <functional>
#include <optional>

namespace Quibblix::Common::Responses {
struct JoinPartyResponse;
}

namespace Quibblix::Ui {
class EscHandlerWindow;
}

namespace Quibblix::GameScreen {

// What a friend party was made with, so that a rematch can make the same one.
struct RematchTerms {
    Common::Languages Language = Common::Languages::English;
    int Rounds = 0;
    int RoundTimeSec = 0;
};

// The Rematch button after a friend party this player made: one tap makes a new friend party on
// the same terms and asks the other players of the party just ended to join it (the server tells
// them as it tells a friend who asked too late, and they answer through the friend-party window).
// The party record does not carry the round length, so only the party's maker knows the terms.
class RematchOffer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The rematch belongs to the game screen")
    Q_PROPERTY(Quibblix::Ui::ButtonElement* button READ Button CONSTANT)
public:
    // Opens the game screen over the caller with the answer that joined the new party.
    using Opener = std::function<void(Ui::EscHandlerWindow* caller, const Common::Responses::JoinPartyResponse& joined)>;

    explicit RematchOffer(QObject* parent = nullptr);

    Ui::ButtonElement* Button() { return &button; }

    // The terms of the party shown; none for a party this player did not make as a friend party.
    void SetTerms(std::optional<RematchTerms> value) { terms = value; }
    // Shown at the end of a party with terms, for a logged-in player; usable when Continue is.
    void Follow(bool partyEnded, bool usable);

    // Makes the new party (the old one already left), opens it over returnedTo and asks the players.
    void Start(Ui::EscHandlerWindow* returnedTo, const QStringList& players, Opener open);

private:
    void Ask(const QString& player);

    Ui::ButtonElement button;
    std::optional<RematchTerms> terms;
};

} // namespace Quibblix::GameScreen
