#include "lobby/WindowButton.h"

#include "ui/EscHandlerWindow.h"

namespace Quibblix::Lobby {

WindowButton::WindowButton(const QString& name, QStringList translations, Target target, Opener opener, QObject* parent)
    : ButtonElement(name, std::move(translations), parent), target(std::move(target)), opener(std::move(opener))
{
    connect(this, &ButtonElement::clicked, this, [this] {
        if (Ui::EscHandlerWindow* window = this->target())
            this->opener(*window);
    });
    Refresh();
}

void WindowButton::Refresh(bool alsoWhen)
{
    SetVisible(alsoWhen && target() != nullptr);
    // A refresh of the window's texts passes over a hidden button: one shown now may still
    // speak the language it was made in.
    if (Visible())
        Label()->Refresh();
}

} // namespace Quibblix::Lobby
