#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace Quibblix::Lobby {

// The texts placed on the login window, each with its translations in the order of Languages.
struct PlacedText {
    QString Name;
    QStringList Translations;
};

const std::vector<PlacedText>& LoginWindowTexts();
// The translations of one of them by name; empty for an unknown name.
QStringList LoginWindowTranslations(const QString& name);

} // namespace Quibblix::Lobby
