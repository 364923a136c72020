#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace Quibblix::I18n {

// A text a window places itself, with its translations in the order of Languages. A window keeps
// its own table of them; its controller gives each to a translated text or a button by name.
struct PlacedText {
    QString Name;
    QStringList Translations;
};

// The translations of the named text of a table; empty for an unknown name.
QStringList TranslationsOf(const std::vector<PlacedText>& table, const QString& name);

} // namespace Quibblix::I18n
