#pragma once

#include "ui/elements/ButtonElement.h"

#include <QPointer>
#include <functional>

namespace Quibblix::Ui {
class EscHandlerWindow;
}

namespace Quibblix::Lobby {

// A button that opens another window, shown only while that window exists: the windows a later
// build adds are reached through references that stay null until then.
class WindowButton : public Quibblix::Ui::ButtonElement {
    Q_OBJECT
public:
    using Target = std::function<Ui::EscHandlerWindow*()>;
    // Opens the target from the window; the click sound is the opener's to play.
    using Opener = std::function<void(Ui::EscHandlerWindow& target)>;

    WindowButton(const QString& name, QStringList translations, Target target, Opener opener, QObject* parent = nullptr);

    // Shows the button exactly when its window exists (and the extra condition holds).
    void Refresh(bool alsoWhen = true);

private:
    Target target;
    Opener opener;
};

} // namespace Quibblix::Lobby
