/*
 * Fills in the sub-word counts in parallel: the entries are formatted once as dictionary text,
 * from which each thread builds its own dictionary. Threads draw indices from a shared counter,
 * and an exception in one is carried back to the caller.
 */
#include "tools/dicgen/SubWordCounting.h"

#include "common/AnagramDictionary.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace Quibblix::DicGen {

void CountSubWords(Common::Languages language, QList<DictionaryEntry>& entries, int threads)
{
    const QString content = QString::fromUtf8(FormatDictionaryFile(language, entries));
    // Entries are handed out one by one: long keys cost far more than short ones.
    std::atomic<qsizetype> next = 0;
    // One slot per thread, at least one; slot 0 belongs to the calling thread, so four threads
    // start three workers.
    std::vector<std::exception_ptr> failures(std::max(1, threads));
    const auto count = [&](std::exception_ptr& failure) {
        try {
            const Common::AnagramDictionary dictionary(content, false);
            for (qsizetype i = next++; i < entries.size(); i = next++)
                entries[i].SubWordCount = dictionary.CountSubWordsOf(entries[i].Key);
        } catch (...) {
            failure = std::current_exception();
            // Moves the counter to the end so that the other threads stop after their current
            // entry.
            next = entries.size();
        }
    };
    {
        // Leaving this block joins the workers, so the failures are read only once all have
        // finished.
        std::vector<std::jthread> workers;
        for (size_t i = 1; i < failures.size(); ++i)
            workers.emplace_back(count, std::ref(failures[i]));
        count(failures[0]);
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

} // namespace Quibblix::DicGen
