#pragma once

#include "common/AnagramStore.h"
#include "common/Languages.h"
#include "common/WordSortOrder.h"

#include <QCollator>
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Quibblix::Common {

// Carries the end of a background load to the threads of the objects connected to it.
class DictionaryLoadNotifier : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void LoadEnded();
};

// Receives one message text.
using LogEventHandler = std::function<void(const QString&)>;
// Gives the whole text of a dictionary file; called once, on the loading thread when there is one.
using FileContentReader = std::function<QString()>;

// The word list of one language, keyed by anagram key: a word's UTF-16 code units sorted in
// ascending order. Nothing is folded: case and accents count as they are.
//
// Loading runs in the constructor or, when asked, on a thread of its own. While it runs every query
// raises "ERROR-2711". A load that fails logs "Error in dictionary {0}: Line: {1}. Error: {2}"; in the
// constructor it then raises "ERROR-6733". On the loading thread the failure is kept instead:
// IsBusy() becomes false, LoadFailed() is true, LoadError() holds the logged text for the player,
// and every later query raises "ERROR-6733". Loading always ends, so WaitUntilLoaded() returns, and
// WhenLoaded() tells a caller on its own thread once it has ended, successfully or not.
//
// GetSubWordsOf sorts by a table of every word's alphabetical place in the current locale. A load
// on its own thread builds it before it ends; otherwise the first GetSubWordsOf (or
// PrepareSortOrder) does, and again after the default locale has changed.
//
// Queries are made from one thread at a time; the log handler is called on the loading thread.
class AnagramDictionary {
public:
    static constexpr int DEFAULT_MAX_WORD_LENGTH = 999;

    // One entry: the words of one key in file order, and the sub-word count written in the file.
    struct DicValue {
        QStringList Words;
        int SubWordCount = 0;
    };

    struct LoadParameters {
        int MaxWordLength;
        QString FileContent;
    };

    AnagramDictionary(QString dicFileContent, bool useSeparatedThread, LogEventHandler logEventHandler = {});
    AnagramDictionary(QString dicFileContent, bool useSeparatedThread, int maxWordLength,
                      LogEventHandler logEventHandler = {});
    // Reading the text is part of the load: on its own thread, a large resource costs the caller nothing.
    AnagramDictionary(FileContentReader readFileContent, bool useSeparatedThread, LogEventHandler logEventHandler = {});
    AnagramDictionary(FileContentReader readFileContent, bool useSeparatedThread, int maxWordLength,
                      LogEventHandler logEventHandler = {});
    ~AnagramDictionary();

    AnagramDictionary(const AnagramDictionary&) = delete;
    AnagramDictionary& operator=(const AnagramDictionary&) = delete;

    bool IsBusy() const { return isBusy.load(std::memory_order_acquire); }
    bool LoadFailed() const;
    QString LoadError() const;

    // Blocks until loading has ended; false when the timeout passed first.
    bool WaitUntilLoaded(std::optional<std::chrono::milliseconds> timeout = std::nullopt) const;
    // Calls callback on context's thread once loading has ended (at once, queued, if it already
    // has); dropped if context is destroyed first.
    void WhenLoaded(QObject* context, std::function<void()> callback);

    QString LanguageIsoCode() const;
    Languages Language() const;

    bool Contains(const QString& word) const;
    QString GetKeyFor(const QString& word) const;
    // Every word formed from a sub-multiset of at least two of the letters (or all of them), sorted
    // by CompareTwoWordsByLengthAndOrdinal.
    QStringList GetSubWordsOf(const QString& letters) const;
    // GetSubWordsOf(letters).size(), without building the list.
    int CountSubWordsOf(const QString& letters) const;
    // Raises "ERROR-6249" when no entry qualifies.
    QString GetRandomWord(int minLength = 5, int maxLength = 12, int minSubWordCount = 20) const;

    // Shorter words first; equal lengths in the alphabetical order of the current locale, and in
    // code-unit order where that order sees no difference.
    int CompareTwoWordsByLengthAndOrdinal(const QString& a, const QString& b) const;

    static int GetRandomInt(int minInclusive, int maxExclusive);

    // Builds the sort order of GetSubWordsOf for the current locale now, if it is not there yet.
    void PrepareSortOrder() const;

    // The entries in file order.
    int EntryCount() const;
    QString KeyAt(int index) const;
    DicValue ValueAt(int index) const;
    std::optional<DicValue> ValueOf(const QString& key) const;

    class WordIterator;
    class WordRange;
    // Every word of every entry, in file order, made one at a time.
    WordRange AllWords() const;

    // Raises "ERROR-2711" while loading and "ERROR-6733" after a failed load.
    void EnsureNotBusy() const;

private:
    void Load(LoadParameters parameters);
    void FinishLoading(std::optional<QString> error);
    void Log(const QString& message) const;
    const QCollator& Collator() const;
    const WordSortOrder& SortOrder() const;
    QStringList SortedByCollator(const std::vector<int>& entries) const;
    QStringList SortedByRank(const std::vector<int>& entries, const WordSortOrder& order) const;

    AnagramStore store;
    QString languageIsoCode;
    Languages language = Languages::Magyar;
    LogEventHandler logEvent;
    std::atomic<bool> isBusy{true};
    std::atomic<bool> failed{false};

    mutable std::mutex stateMutex;
    mutable std::condition_variable loaded;
    std::optional<QString> loadError;
    DictionaryLoadNotifier notifier;
    std::thread loader;

    mutable QCollator collator;
    mutable std::optional<WordSortOrder> sortOrder;
};

class AnagramDictionary::WordIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = QString;
    using difference_type = std::ptrdiff_t;
    using pointer = const QString*;
    using reference = QString;

    WordIterator() = default;
    WordIterator(const AnagramStore* store, int entry) : store(store), entry(entry) { SkipEmpty(); }

    QString operator*() const { return store->WordAt(entry, word); }
    WordIterator& operator++()
    {
        if (++word == store->WordCountAt(entry)) {
            word = 0;
            ++entry;
            SkipEmpty();
        }
        return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(const WordIterator& other) const { return entry == other.entry && word == other.word; }

private:
    void SkipEmpty()
    {
        while (entry < store->EntryCount() && store->WordCountAt(entry) == 0)
            ++entry;
    }

    const AnagramStore* store = nullptr;
    int entry = 0;
    int word = 0;
};

class AnagramDictionary::WordRange {
public:
    explicit WordRange(const AnagramStore* store) : store(store) {}
    WordIterator begin() const { return {store, 0}; }
    WordIterator end() const { return {store, store->EntryCount()}; }

private:
    const AnagramStore* store;
};

} // namespace Quibblix::Common
