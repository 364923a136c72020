#pragma once

#include "ui/Skin.h"

#include <QString>
#include <QVector3D>
#include <optional>

namespace Quibblix::Game {

// One letter tile of a round. Buttons are reused from round to round, never re-created, so the
// views keep their bindings. A button counts as pressed while it is hidden.
class ButtonLetter {
public:
    enum class Types { Normal = 0, Multiplier = 1, ExtraLetter = 2 };
    enum class Highlights { None = 0, FirstLetter = 1, OtherLetter = 2 };

    // The letter, or "×" and the digit on a multiplier.
    QString Text;
    Types Type = Types::Normal;
    std::optional<int> Multiplier;
    // A spent multiplier stays hidden for the rest of the round.
    bool IsReusable = true;
    bool Visible = true;
    // Named after the title, for finding a tile in the scene.
    QString ObjectName;
    // Local to the letter container, whose origin is its centre.
    QVector3D Position;

    // The skin colour of the tile's background.
    Ui::Skins::Source BackgroundSource = Ui::Skins::Source::ButtonLetterBackgroundColor;
    // The skin colour of the part that the highlight recolours.
    Ui::Skins::Source HighlightSource = Ui::Skins::Source::ButtonLetterTextNormal;

    void Reset(const QString& title, Types type, Highlights highlight);
    void SetActive(bool active) { Visible = active; }

    Highlights Highlight() const { return highlight; }
    // Raises "ERROR-6294" for a value outside the enumeration.
    void SetHighlight(Highlights value);
    static Ui::Skins::Source GetSkinApplierSource(Highlights value);

private:
    Highlights highlight = Highlights::None;
};

} // namespace Quibblix::Game
