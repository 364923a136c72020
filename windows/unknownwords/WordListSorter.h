#pragma once

#include "common/Languages.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>
#include <thread>

namespace Quibblix::Common {
class AnagramDictionary;
}

namespace Quibblix::Windows::UnknownWords {

// Builds the browser's list of every word of a dictionary, sorted, on a thread of its own, and
// hands it over on this object's thread. One build at a time; a dictionary still loading is
// waited for on that thread, so the build never meets it half-loaded. The dictionary must outlive
// the sorter.
class WordListSorter : public QObject {
    Q_OBJECT
public:
    // The language of the words; none when the dictionary failed to load.
    using Done = std::function<void(QStringList words, std::optional<Common::Languages> language)>;

    using QObject::QObject;
    ~WordListSorter() override;

    bool IsRunning() const { return running; }
    // False, and nothing starts, while a build runs.
    bool Start(const Common::AnagramDictionary& dictionary, Done done);

private:
    std::thread worker;
    bool running = false;
};

} // namespace Quibblix::Windows::UnknownWords
