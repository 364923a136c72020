#pragma once

#include <QString>
#include <QStringList>

namespace Quibblix::Game {

// The words of the current dictionary that can be made from some letters.
class ISubWordSource {
public:
    virtual ~ISubWordSource() = default;
    virtual QStringList GetSubWordsOf(const QString& letters) const = 0;
    // False while the words are still being read: play asks nothing of them until then.
    virtual bool IsReady() const { return true; }
};

} // namespace Quibblix::Game
