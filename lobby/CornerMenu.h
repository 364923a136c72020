/*
 * Gives a view its buttons through constant properties: a list for the windows and two separate
 * ones for the links. The constructor creates them all once, and ShowPopup refreshes the window
 * buttons at each opening.
 */
#pragma once

#include "lobby/WindowButton.h"
#include "ui/EscHandlerWindow.h"

#include <QQmlListProperty>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Quibblix::Root {
class ProgramGlobal;
}

namespace Quibblix::Lobby {

class LinksOut;

// The main menu's popup of further windows and the links to support and the web site.
class CornerMenu : public Quibblix::Ui::EscHandlerWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The corner menu belongs to the main menu")
    Q_PROPERTY(QQmlListProperty<Quibblix::Ui::ButtonElement> windowButtons READ WindowButtonList CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonEmail READ ButtonEmail CONSTANT)
    Q_PROPERTY(Quibblix::Ui::ButtonElement* ButtonWeb READ ButtonWeb CONSTANT)
public:
    // menu: the window the chosen windows open from.
    CornerMenu(Root::ProgramGlobal& root, LinksOut& links, Ui::EscHandlerWindow& menu, Ui::FrameLoop& loop, QObject* parent = nullptr);

    // The using line after it keeps any other ShowPopup overloads of the base callable, which this
    // override would hide.
    void ShowPopup(Ui::EscHandlerWindow* caller) override;
    using EscHandlerWindow::ShowPopup;

    Ui::ButtonElement* ButtonEmail() { return &buttonEmail; }
    Ui::ButtonElement* ButtonWeb() { return &buttonWeb; }
    const QList<Ui::ButtonElement*>& WindowButtons() const { return windowButtons; }

private:
    // Wraps the member list itself, not a copy.
    QQmlListProperty<Ui::ButtonElement> WindowButtonList() { return {this, &windowButtons}; }

    // The buttons are children of this window, which deletes them; the list only points to them.
    QList<Ui::ButtonElement*> windowButtons;
    Ui::ButtonElement buttonEmail;
    Ui::ButtonElement buttonWeb;
};

} // namespace Quibblix::Lobby
