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
}

} // namespace Quibblix::Lobby
