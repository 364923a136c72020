/*
 * Sorts a dictionary's words on a worker thread and delivers them on this object's thread. Start
 * has to be called on that thread too, since running and worker have no lock: Start sets running,
 * and the queued handover clears it after joining the worker.
 */
#include "windows/unknownwords/WordListSorter.h"

#include "common/AnagramDictionary.h"
#include "common/Log.h"
#include "windows/unknownwords/StringOrderingHelper.h"

#include <QMetaObject>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace Quibblix::Windows::UnknownWords {

// Blocks until the build under way ends, since destroying a joinable std::thread terminates the
// program.
WordListSorter::~WordListSorter()
{
    if (worker.joinable())
        worker.join();
}

bool WordListSorter::Start(const Common::AnagramDictionary& dictionary, Done done)
{
    if (running)
        return false;
    if (worker.joinable())
        worker.join();
    running = true;
    worker = std::thread([this, &dictionary, done = std::move(done)]() mutable {
        dictionary.WaitUntilLoaded();
        QStringList words;
        std::optional<Common::Languages> language;
        try {
            for (const QString& word : dictionary.AllWords())
                words.append(word);
            std::sort(words.begin(), words.end(), &StringOrderingHelper::SortsBefore);
            // Set last, so a throw before this leaves it empty.
            language = dictionary.Language();
        } catch (const std::exception& error) {
            // A dictionary that failed to load has no words to browse.
            Common::Log::Error(u"UnknownWordsWindow: "_s + QString::fromUtf8(error.what()));
            words.clear();
        }
        QMetaObject::invokeMethod(this, [this, done = std::move(done), words = std::move(words), language]() mutable {
            worker.join();
            // Cleared before done runs, so that done sees IsRunning as false and may start another
            // build.
            running = false;
            done(std::move(words), language);
        }, Qt::QueuedConnection);
    });
    return true;
}

} // namespace Quibblix::Windows::UnknownWords
