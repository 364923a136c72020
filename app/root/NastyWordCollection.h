#pragma once

#include "common/Languages.h"

#include <QString>
#include <QStringList>

namespace Quibblix::Root {

// The offensive words of one language, which the game screen can hide.
class NastyWordCollection {
public:
    static constexpr QStringView SEPARATORS = u"\r\n ";

    NastyWordCollection() = default;
    explicit NastyWordCollection(Common::Languages language) : Language(language) {}

    Common::Languages Language = Common::Languages::Magyar;
    QStringList Words;

    // The packaged list of the language; raises "ERROR-1203" when it is missing.
    static NastyWordCollection LoadFromResourceAsset(Common::Languages language);
    // Words separated by line breaks and blanks; empty pieces are dropped.
    void AppendFromText(const QString& text);
    // Exact comparison: as written in the list.
    bool Contains(const QString& word) const { return Words.contains(word); }
};

} // namespace Quibblix::Root
