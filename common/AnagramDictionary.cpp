/*
 * Loads a word list into an AnagramStore and answers questions about it, from looking up a word to
 * finding the words hidden in some letters. Loading runs in the constructor or on a loader thread,
 * and its outcome is published by FinishLoading, which sets the state, wakes waiting threads and
 * emits LoadEnded. Queries on the words call EnsureNotBusy first, so they throw while the load
 * runs and after it has failed. Sub-words come from the store as entry numbers and are sorted by
 * length and locale before they are returned.
 */
#include "common/AnagramDictionary.h"

#include "common/Error.h"

#include <QElapsedTimer>
#include <QLocale>
#include <algorithm>
#include <random>

using namespace Qt::StringLiterals;

namespace Quibblix::Common {

namespace {

// Guards the one generator that all dictionaries and threads share, as every draw changes its
// state.
std::mutex randomMutex;

// Seeded once, at the first call. The caller must hold randomMutex while it uses the result.
std::mt19937& Random()
{
    static std::mt19937 rnd{std::random_device{}()};
    return rnd;
}

} // namespace

AnagramDictionary::AnagramDictionary(QString dicFileContent, bool useSeparatedThread, LogEventHandler logEventHandler)
    : AnagramDictionary(std::move(dicFileContent), useSeparatedThread, DEFAULT_MAX_WORD_LENGTH,
                        std::move(logEventHandler))
{
}

// Wraps the text as a reader, so that every constructor ends in the last one. This reader moves
// its content out and can be called only once.
AnagramDictionary::AnagramDictionary(QString dicFileContent, bool useSeparatedThread, int maxWordLength,
                                     LogEventHandler logEventHandler)
    : AnagramDictionary([content = std::move(dicFileContent)]() mutable { return std::move(content); },
                        useSeparatedThread, maxWordLength, std::move(logEventHandler))
{
}

AnagramDictionary::AnagramDictionary(FileContentReader readFileContent, bool useSeparatedThread, LogEventHandler logEventHandler)
    : AnagramDictionary(std::move(readFileContent), useSeparatedThread, DEFAULT_MAX_WORD_LENGTH,
                        std::move(logEventHandler))
{
}

// The thread starts in the body, when all members it works on are initialized. The two ways fail
// differently: without a thread a format error throws here and no object comes to be; with one the
// constructor returns, and the error shows in LoadFailed, LoadError and the queries.
AnagramDictionary::AnagramDictionary(FileContentReader readFileContent, bool useSeparatedThread, int maxWordLength,
                                     LogEventHandler logEventHandler)
    : logEvent(std::move(logEventHandler)), collator(QLocale())
{
    if (useSeparatedThread) {
        loader = std::thread([this, maxWordLength, read = std::move(readFileContent)] {
            try {
                Load({maxWordLength, read()});
                // Built before the busy state ends, so no query meets a half-built order and the
                // first sorted list need not wait for it.
                sortOrder.emplace(store, QCollator(QLocale()));
                FinishLoading(std::nullopt);
            } catch (const DictionaryFormatError& error) {
                // An exception that left the thread function would end the program, so it becomes
                // the load error instead.
                FinishLoading(error.Message);
            } catch (const std::exception& error) {
                FinishLoading(QString::fromLocal8Bit(error.what()));
            }
        });
        return;
    }
    try {
        Load({maxWordLength, readFileContent()});
    } catch (const DictionaryFormatError& error) {
        FinishLoading(error.Message);
        throw Error(u"ERROR-6733"_s);
    }
    FinishLoading(std::nullopt);
}

// Waits for the load to end, however long it takes: the thread uses this object's members, and
// destroying a joinable std::thread ends the program.
AnagramDictionary::~AnagramDictionary()
{
    if (loader.joinable())
        loader.join();
}

void AnagramDictionary::Load(LoadParameters parameters)
{
    QElapsedTimer stopwatch;
    stopwatch.start();
    try {
        AnagramStore::Parsed parsed = AnagramStore::Parse(parameters.FileContent, parameters.MaxWordLength);
        parameters.FileContent.clear();
        store = std::move(parsed.Store);
        languageIsoCode = parsed.LanguageIsoCode;
        language = parsed.Language;
        // Reads the fields directly, as LanguageIsoCode() would throw while the dictionary still
        // counts as busy. With a loader thread the log handler is called on that thread.
        Log(u"Dictionary %1 loaded with %2 entries in %3 milisec."_s.arg(languageIsoCode)
                .arg(parsed.WordCount)
                .arg(stopwatch.elapsed()));
    } catch (DictionaryFormatError& error) {
        // The text is still whole here, since it is cleared only after Parse has succeeded. A text
        // that begins "en," is named en; with a negative Line the name stays empty.
        const QStringView content = parameters.FileContent;
        const QStringView isoCode = error.Line < 0 ? QStringView() : content.left(content.indexOf(u','));
        error.Message = u"Error in dictionary %1: Line: %2. Error: %3"_s.arg(isoCode).arg(error.Line).arg(error.Message);
        Log(error.Message);
        // Passes on the same object, so the message rewritten above is the one LoadError returns.
        throw;
    }
}

// The error and failed are written before isBusy turns false, so whoever sees the load ended finds
// its outcome in place. The lock keeps a waiter from missing the wake-up between its check and its
// sleep. LoadEnded is emitted after unlocking, because a directly connected slot that asked for
// LoadError would otherwise block on the same mutex.
void AnagramDictionary::FinishLoading(std::optional<QString> error)
{
    {
        const std::lock_guard lock(stateMutex);
        loadError = std::move(error);
        failed.store(loadError.has_value(), std::memory_order_release);
        isBusy.store(false, std::memory_order_release);
    }
    loaded.notify_all();
    Q_EMIT notifier.LoadEnded();
}

bool AnagramDictionary::LoadFailed() const { return failed.load(std::memory_order_acquire); }

QString AnagramDictionary::LoadError() const
{
    const std::lock_guard lock(stateMutex);
    return loadError.value_or(QString());
}

// True means the load has ended, not that it succeeded; LoadFailed tells that. False comes only
// from a timeout.
bool AnagramDictionary::WaitUntilLoaded(std::optional<std::chrono::milliseconds> timeout) const
{
    std::unique_lock lock(stateMutex);
    const auto done = [this] { return !IsBusy(); };
    if (!timeout) {
        loaded.wait(lock, done);
        return true;
    }
    return loaded.wait_for(lock, *timeout, done);
}

// The callback runs from the event loop of context's thread, never inside this call, and after a
// failed load too. The lock keeps the load from ending between the check and the connection, which
// would lose the callback.
void AnagramDictionary::WhenLoaded(QObject* context, std::function<void()> callback)
{
    const std::lock_guard lock(stateMutex);
    if (IsBusy())
        QObject::connect(&notifier, &DictionaryLoadNotifier::LoadEnded, context, std::move(callback),
                         Qt::QueuedConnection);
    else
        QMetaObject::invokeMethod(context, std::move(callback), Qt::QueuedConnection);
}

void AnagramDictionary::Log(const QString& message) const
{
    if (logEvent)
        logEvent(u"WordDictionary(): "_s + message);
}

void AnagramDictionary::EnsureNotBusy() const
{
    if (IsBusy())
        throw Error(u"ERROR-2711"_s);
    if (LoadFailed())
        throw Error(u"ERROR-6733"_s);
}

QString AnagramDictionary::LanguageIsoCode() const
{
    EnsureNotBusy();
    return languageIsoCode;
}

Languages AnagramDictionary::Language() const
{
    EnsureNotBusy();
    return language;
}

bool AnagramDictionary::Contains(const QString& word) const
{
    EnsureNotBusy();
    return store.FindWord(word) >= 0;
}

// Sorts by UTF-16 code unit, not by locale: "listen" and "silent" both give "eilnst".
QString AnagramDictionary::GetKeyFor(const QString& word) const
{
    EnsureNotBusy();
    QString key = word;
    std::sort(key.begin(), key.end());
    return key;
}

// The default locale can change while the dictionary lives, so it is compared at each call. The
// cached collator is replaced without a lock although the method is const, so callers must not
// overlap; the same holds for SortOrder.
const QCollator& AnagramDictionary::Collator() const
{
    if (collator.locale() != QLocale())
        collator = QCollator(QLocale());
    return collator;
}

// Code units settle what the collator holds equal, so two different words never compare as 0 and
// their order is fixed.
int AnagramDictionary::CompareTwoWordsByLengthAndOrdinal(const QString& a, const QString& b) const
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    const int byLocale = Collator().compare(a, b);
    if (byLocale != 0)
        return byLocale < 0 ? -1 : 1;
    return QStringView(a).compare(QStringView(b));
}

QStringList AnagramDictionary::GetSubWordsOf(const QString& letters) const
{
    EnsureNotBusy();
    std::vector<int> found;
    store.ForEachSubKeyOf(letters, [&found](int entry) { found.push_back(entry); });
    const WordSortOrder& order = SortOrder();
    // Both ways sort by length first and then by locale; ranks only replace the collator's
    // comparisons with those of plain numbers.
    return order.IsUsable() ? SortedByRank(found, order) : SortedByCollator(found);
}

void AnagramDictionary::PrepareSortOrder() const
{
    EnsureNotBusy();
    SortOrder();
}

const WordSortOrder& AnagramDictionary::SortOrder() const
{
    const QCollator& current = Collator();
    if (!sortOrder || sortOrder->Locale() != current.locale())
        sortOrder.emplace(store, current);
    return *sortOrder;
}

QStringList AnagramDictionary::SortedByRank(const std::vector<int>& entries, const WordSortOrder& order) const
{
    // One number per word: its length, its rank among the words of that length, and its place in
    // the list of (entry, word) pairs.
    size_t total = 0;
    for (const int entry : entries)
        total += static_cast<size_t>(store.WordCountAt(entry));
    std::vector<quint64> placed;
    std::vector<std::pair<int, int>> sources;
    placed.reserve(total);
    sources.reserve(total);
    for (const int entry : entries) {
        const auto length = static_cast<quint64>(store.LengthAt(entry));
        for (int i = 0; i < store.WordCountAt(entry); ++i) {
            const quint64 rank = order.RankOf(store.FirstWordAt(entry) + i);
            // The length lies from bit 48 up, the rank in the 16 bits below, so it must stay under
            // 65536, and the place in the low 32. Length 5, rank 3, place 7 sorts after every word
            // of length 4 and before rank 4 of length 5; the mask below gives back the 7.
            placed.push_back(length << 48 | rank << 32 | static_cast<quint64>(sources.size()));
            sources.emplace_back(entry, i);
        }
    }
    std::sort(placed.begin(), placed.end());
    QStringList words;
    words.reserve(static_cast<qsizetype>(placed.size()));
    for (const quint64 word : placed) {
        const auto [entry, i] = sources[word & 0xFFFFFFFF];
        words.append(store.WordAt(entry, i));
    }
    return words;
}

QStringList AnagramDictionary::SortedByCollator(const std::vector<int>& entries) const
{
    QStringList words;
    for (const int entry : entries)
        words += store.WordsAt(entry);
    std::sort(words.begin(), words.end(),
              [this](const QString& a, const QString& b) { return CompareTwoWordsByLengthAndOrdinal(a, b) < 0; });
    return words;
}

// Adds up the counts without making any strings; the sum equals the length of the GetSubWordsOf
// list for the same letters.
int AnagramDictionary::CountSubWordsOf(const QString& letters) const
{
    EnsureNotBusy();
    int count = 0;
    store.ForEachSubKeyOf(letters, [this, &count](int entry) { count += store.WordCountAt(entry); });
    return count;
}

// Takes the first fitting entry from a random start on, so one that follows a long run of unfit
// entries is drawn more often. Throws when nothing fits, as in an empty dictionary.
QString AnagramDictionary::GetRandomWord(int minLength, int maxLength, int minSubWordCount) const
{
    EnsureNotBusy();
    const int start = GetRandomInt(0, store.EntryCount());
    // Limits out of range are bent, not refused: 60 to 70 becomes 50 to 50, and 5 to 3 becomes 5
    // to 5.
    minLength = std::clamp(minLength, 2, 50);
    maxLength = maxLength < minLength ? minLength : std::min(maxLength, 50);
    minSubWordCount = std::clamp(minSubWordCount, 0, 500);
    const auto search = [&](int from) -> std::optional<QString> {
        for (int entry = from; entry < store.EntryCount(); ++entry) {
            const int length = store.LengthAt(entry);
            if (store.SubWordCountAt(entry) >= minSubWordCount && store.WordCountAt(entry) > 0 &&
                length >= minLength && length <= maxLength)
                return store.WordAt(entry, 0);
        }
        return std::nullopt;
    };
    if (auto word = search(start))
        return *word;
    // Reaches the entries before the random start, which the first search left out.
    if (auto word = search(0))
        return *word;
    throw Error(u"ERROR-6249"_s);
}

int AnagramDictionary::GetRandomInt(int minInclusive, int maxExclusive)
{
    if (minInclusive >= maxExclusive)
        return minInclusive;
    const std::lock_guard lock(randomMutex);
    // The distribution includes both ends, hence the - 1: 0 and 10 give 0 to 9. It is undefined
    // for an empty range, which has returned above.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Random());
}

int AnagramDictionary::EntryCount() const
{
    EnsureNotBusy();
    return store.EntryCount();
}

QString AnagramDictionary::KeyAt(int index) const
{
    EnsureNotBusy();
    return store.KeyAt(index);
}

AnagramDictionary::DicValue AnagramDictionary::ValueAt(int index) const
{
    EnsureNotBusy();
    return {store.WordsAt(index), store.SubWordCountAt(index)};
}

// Looks the key up as given, without sorting its letters; an unknown key gives nullopt.
std::optional<AnagramDictionary::DicValue> AnagramDictionary::ValueOf(const QString& key) const
{
    EnsureNotBusy();
    const int entry = store.FindKey(key);
    if (entry < 0)
        return std::nullopt;
    return DicValue{store.WordsAt(entry), store.SubWordCountAt(entry)};
}

// The range gets a pointer to the store, not a copy, so the dictionary must outlive it.
AnagramDictionary::WordRange AnagramDictionary::AllWords() const
{
    EnsureNotBusy();
    return WordRange(&store);
}

} // namespace Quibblix::Common
