#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace Quibblix::GameScreen {

// The texts placed on the game screen, each with its translations in the order of Languages.
struct PlacedText {
    QString Name;
    QStringList Translations;
};

const std::vector<PlacedText>& GameWindowTexts();

} // namespace Quibblix::GameScreen
