/*
 * Sets up a letter tile for a new round and maps its highlight to a skin colour. Reset overwrites
 * what the previous round left, except Position, which it does not touch.
 */
#include "game/ButtonLetter.h"

#include "common/Error.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Game {

void ButtonLetter::Reset(const QString& title, Types type, Highlights newHighlight)
{
    Type = type;
    if (type == Types::Multiplier) {
        bool ok = false;
        const int value = title.toInt(&ok);
        // The title "3" gives Multiplier 3, the text "×3" and the object name "3"; a title that is
        // no number leaves Multiplier empty.
        Multiplier = ok ? std::optional<int>(value) : std::nullopt;
    } else {
        Multiplier.reset();
    }
    BackgroundSource = type == Types::Normal ? Ui::Skins::Source::ButtonLetterBackgroundColor
                                             : Ui::Skins::Source::ButtonLetterExtraBackgroundColor;
    Text = type == Types::Multiplier ? u"×"_s + title : title;
    IsReusable = true;
    SetHighlight(newHighlight);
    ObjectName = title;
    SetActive(true);
}

void ButtonLetter::SetHighlight(Highlights value)
{
    // The source is looked up first, so a value that raises the error leaves both the old source
    // and the old highlight in place.
    HighlightSource = GetSkinApplierSource(value);
    highlight = value;
}

Ui::Skins::Source ButtonLetter::GetSkinApplierSource(Highlights value)
{
    switch (value) {
    case Highlights::None:
        return Ui::Skins::Source::ButtonLetterTextNormal;
    case Highlights::FirstLetter:
        return Ui::Skins::Source::ButtonLetterTextHintFirst;
    case Highlights::OtherLetter:
        return Ui::Skins::Source::ButtonLetterTextHintRest;
    }
    throw Common::Error(u"ERROR-6294"_s);
}

} // namespace Quibblix::Game
