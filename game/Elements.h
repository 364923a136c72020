#pragma once

#include <QColor>
#include <QString>

namespace Quibblix::Game {

// The state of one configured element as a view binds to it: the rules write these, the views
// only show them.
struct TextElement {
    QString Text;
    QColor Color = Qt::white;
    bool Visible = true;
};

struct ButtonElement {
    QString Text;
    bool Visible = true;
    bool Interactable = true;
};

struct PictureElement {
    bool Visible = false;
    float Opacity = 1.0f;
};

} // namespace Quibblix::Game
