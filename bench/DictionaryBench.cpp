// The dictionary's load, memory and queries on the generated dictionaries of every language whose
// file is there, beside a file-reading baseline, the subset loop and, for English, Debian's `an`.
#include "HeapCounter.h"
#include "common/AnagramDictionary.h"
#include "common/Languages.h"
#include "support/SubsetLoopReference.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTextStream>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;
using Quibblix::Common::AnagramDictionary;
using Quibblix::Common::Languages;

namespace {

constexpr int SUB_WORD_LETTERS[] = {8, 10, 12, 15};
constexpr int QUERIES_PER_LENGTH = 32;

QString FileOf(Languages language)
{
    return QStringLiteral(QUIBBLIX_DICTIONARIES_DIR "/dic.") + Quibblix::Common::LanguageIsoCode(language);
}

QString ReadText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// One loaded dictionary per language, with what the query benchmarks draw from it.
struct Loaded {
    std::unique_ptr<AnagramDictionary> Dictionary;
    std::unique_ptr<Quibblix::Test::SubsetLoopReference> Reference;
    std::map<int, QStringList> LettersByLength;
    QStringList Probes;
};

Loaded& LoadedFor(Languages language)
{
    static std::map<Languages, Loaded> loaded;
    Loaded& entry = loaded[language];
    if (entry.Dictionary)
        return entry;
    entry.Dictionary = std::make_unique<AnagramDictionary>(ReadText(FileOf(language)), false);
    entry.Reference = std::make_unique<Quibblix::Test::SubsetLoopReference>(*entry.Dictionary);
    const AnagramDictionary& dictionary = *entry.Dictionary;
    std::map<int, QStringList> candidates;
    for (int i = 0; i < dictionary.EntryCount(); ++i) {
        const QStringList words = dictionary.ValueAt(i).Words;
        if (words.isEmpty())
            continue;
        candidates[words[0].size()].append(words[0]);
        if (i % 97 == 0) {
            QString reversed = words[0];
            std::reverse(reversed.begin(), reversed.end());
            entry.Probes.append(words[0]);
            entry.Probes.append(reversed);
        }
    }
    // Spread over the file, so that the queries are not all alike.
    for (const int length : SUB_WORD_LETTERS) {
        const QStringList& all = candidates[length];
        for (int i = 0; i < QUERIES_PER_LENGTH && !all.isEmpty(); ++i)
            entry.LettersByLength[length].append(all[static_cast<qsizetype>(i) * all.size() / QUERIES_PER_LENGTH]);
    }
    return entry;
}

void SetMemoryCounters(benchmark::State& state, long long fileBytes, long long retained, long long peak)
{
    state.counters["file_MB"] = static_cast<double>(fileBytes) / 1e6;
    state.counters["held_MB"] = static_cast<double>(retained) / 1e6;
    state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
    state.counters["held_per_file"] = static_cast<double>(retained) / static_cast<double>(fileBytes);
}

void ReadAndFindLineBreaks(benchmark::State& state, Languages language)
{
    const QString path = FileOf(language);
    const long long fileBytes = QFile(path).size();
    long long lines = 0;
    long long peak = 0;
    for (auto _ : state) {
        const long long before = Quibblix::Bench::HeapInUse();
        Quibblix::Bench::ResetHeapPeak();
        const QString text = ReadText(path);
        lines = 0;
        for (const QChar c : text)
            lines += c == u'\n' || c == u'\r';
        benchmark::DoNotOptimize(lines);
        peak = Quibblix::Bench::HeapPeak() - before;
    }
    state.counters["lines"] = static_cast<double>(lines);
    SetMemoryCounters(state, fileBytes, 0, peak);
}

void Load(benchmark::State& state, Languages language)
{
    const QString path = FileOf(language);
    const long long fileBytes = QFile(path).size();
    long long retained = 0;
    long long peak = 0;
    for (auto _ : state) {
        const long long before = Quibblix::Bench::HeapInUse();
        Quibblix::Bench::ResetHeapPeak();
        auto dictionary = std::make_unique<AnagramDictionary>(ReadText(path), false);
        retained = Quibblix::Bench::HeapInUse() - before;
        peak = Quibblix::Bench::HeapPeak() - before;
        state.PauseTiming();
        dictionary.reset();
        state.ResumeTiming();
    }
    SetMemoryCounters(state, fileBytes, retained, peak);
}

// Building the table GetSubWordsOf sorts by, which the first GetSubWordsOf after a load on the
// caller's thread pays for (a load on its own thread builds it before it ends).
void PrepareSortOrder(benchmark::State& state, Languages language)
{
    const QString text = ReadText(FileOf(language));
    long long held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto dictionary = std::make_unique<AnagramDictionary>(text, false);
        const long long before = Quibblix::Bench::HeapInUse();
        state.ResumeTiming();
        dictionary->PrepareSortOrder();
        state.PauseTiming();
        held = Quibblix::Bench::HeapInUse() - before;
        dictionary.reset();
        state.ResumeTiming();
    }
    state.counters["held_MB"] = static_cast<double>(held) / 1e6;
}

template <class Query> void SubWords(benchmark::State& state, Languages language, int letters, Query query)
{
    const Loaded& loaded = LoadedFor(language);
    const QStringList& queries = loaded.LettersByLength.at(letters);
    qsizetype next = 0;
    long long found = 0;
    for (auto _ : state) {
        found += query(loaded, queries[next]);
        next = (next + 1) % queries.size();
    }
    state.counters["words_per_query"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}

void Contains(benchmark::State& state, Languages language)
{
    const Loaded& loaded = LoadedFor(language);
    qsizetype next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(loaded.Dictionary->Contains(loaded.Probes[next]));
        next = (next + 1) % loaded.Probes.size();
    }
}

void GetRandomWord(benchmark::State& state, Languages language)
{
    const Loaded& loaded = LoadedFor(language);
    for (auto _ : state)
        benchmark::DoNotOptimize(loaded.Dictionary->GetRandomWord());
}

// Debian's anagram program on the same queries: it reads its word list on every call and folds
// accents, so it is only a check for plain A-Z words. Counts where its answer differs from ours.
void AnProgram(benchmark::State& state, const QString& program, const QString& wordList, int letters)
{
    const Loaded& loaded = LoadedFor(Languages::English);
    const QStringList& queries = loaded.LettersByLength.at(letters);
    qsizetype next = 0;
    long long disagreements = 0;
    for (auto _ : state) {
        QProcess an;
        an.start(program, {u"-w"_s, u"-m"_s, u"2"_s, u"-d"_s, wordList, queries[next]});
        an.waitForFinished(-1);
        const auto lines = an.readAllStandardOutput().count('\n');
        disagreements += lines != loaded.Dictionary->CountSubWordsOf(queries[next]);
        next = (next + 1) % queries.size();
    }
    state.counters["disagreements"] = static_cast<double>(disagreements);
}

QString WriteWordList(const AnagramDictionary& dictionary)
{
    static QTemporaryFile file;
    if (!file.open())
        return {};
    QTextStream out(&file);
    for (const QString& word : dictionary.AllWords())
        out << word << '\n';
    out.flush();
    return file.fileName();
}

void RegisterFor(Languages language)
{
    const std::string iso = Quibblix::Common::LanguageIsoCode(language).toStdString();
    benchmark::RegisterBenchmark(("ReadAndFindLineBreaks/" + iso).c_str(), ReadAndFindLineBreaks, language)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Load/" + iso).c_str(), Load, language)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("PrepareSortOrder/" + iso).c_str(), PrepareSortOrder, language)
        ->Unit(benchmark::kMillisecond);
    const Loaded& loaded = LoadedFor(language);
    for (const int letters : SUB_WORD_LETTERS) {
        if (!loaded.LettersByLength.count(letters))
            continue;
        const std::string suffix = iso + "/" + std::to_string(letters);
        benchmark::RegisterBenchmark(("GetSubWordsOf/" + suffix).c_str(), [=](benchmark::State& state) {
            SubWords(state, language, letters,
                     [](const Loaded& l, const QString& q) { return l.Dictionary->GetSubWordsOf(q).size(); });
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("SubsetLoop/" + suffix).c_str(), [=](benchmark::State& state) {
            SubWords(state, language, letters,
                     [](const Loaded& l, const QString& q) { return l.Reference->GetSubWordsOf(q).size(); });
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("CountSubWordsOf/" + suffix).c_str(), [=](benchmark::State& state) {
            SubWords(state, language, letters,
                     [](const Loaded& l, const QString& q) { return l.Dictionary->CountSubWordsOf(q); });
        })->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark(("Contains/" + iso).c_str(), Contains, language);
    benchmark::RegisterBenchmark(("GetRandomWord/" + iso).c_str(), GetRandomWord, language);

    const QString an = QStandardPaths::findExecutable(u"an"_s, {u"/usr/games"_s, u"/usr/bin"_s});
    if (language != Languages::English)
        return;
    if (an.isEmpty()) {
        std::fprintf(stderr, "skipping An: Debian's an is not installed\n");
        return;
    }
    const QString wordList = WriteWordList(*loaded.Dictionary);
    for (const int letters : {10, 12}) {
        if (!loaded.LettersByLength.count(letters))
            continue;
        benchmark::RegisterBenchmark(("An/" + iso + "/" + std::to_string(letters)).c_str(), AnProgram, an, wordList,
                                     letters)
            ->Unit(benchmark::kMillisecond);
    }
}

// A game loads each dictionary once, into memory the process has not used before. glibc raises
// its threshold for serving large blocks from fresh pages after the first such block is freed, so
// from the second iteration on the baseline's one large text would come back already mapped
// while the load's many buffers would not: fixing the threshold at its start value makes every
// iteration meet memory as the game's load does. --warm-heap leaves glibc's default, which lets
// both reuse mapped memory where they can.
void SetHeapRegime(int& argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--warm-heap") == 0) {
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            return;
        }
    }
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

} // namespace

int main(int argc, char** argv)
{
    SetHeapRegime(argc, argv);
    for (int i = 0; i < Quibblix::Common::LANGUAGE_COUNT; ++i) {
        const auto language = static_cast<Languages>(i);
        if (QFile::exists(FileOf(language)))
            RegisterFor(language);
        else
            std::fprintf(stderr, "skipping %s: %s is missing\n",
                         Quibblix::Common::LanguageIsoCode(language).toStdString().c_str(),
                         FileOf(language).toStdString().c_str());
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
