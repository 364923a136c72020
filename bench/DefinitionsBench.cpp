// The English definitions as the game reads them: the first load (the file's bytes and the index
// of its lines) and one lookup, of a lemma, of a form that refers to its lemma, and of a word
// without a definition.
#include "common/WordDefinitions.h"

#include <QFile>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using Quibblix::Common::WordDefinitions;

namespace {

const QString DEFINITIONS_FILE = QStringLiteral(QUIBBLIX_DICTIONARIES_DIR "/definitions.EN");

QByteArray FileBytes()
{
    QFile file(DEFINITIONS_FILE);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void BM_DefinitionsFirstLoad(benchmark::State& state)
{
    for (auto _ : state) {
        const WordDefinitions definitions(FileBytes());
        benchmark::DoNotOptimize(definitions.WordCount());
    }
}
BENCHMARK(BM_DefinitionsFirstLoad)->Unit(benchmark::kMillisecond);

// The packaged file lies in the program's image: the load is the index alone.
void BM_DefinitionsIndexInPlace(benchmark::State& state)
{
    const QByteArray bytes = FileBytes();
    for (auto _ : state) {
        const WordDefinitions definitions(QByteArray::fromRawData(bytes.constData(), bytes.size()));
        benchmark::DoNotOptimize(definitions.WordCount());
    }
}
BENCHMARK(BM_DefinitionsIndexInPlace)->Unit(benchmark::kMillisecond);

void BM_DefinitionsLookup(benchmark::State& state)
{
    const WordDefinitions definitions(FileBytes());
    if (definitions.WordCount() == 0)
        state.SkipWithError("no definitions file: build the target quibblix_dictionaries");
    const QString words[] = {u"RUN"_s, u"RAN"_s, u"CATS"_s, u"ALGORITHMS"_s, u"QWERTZ"_s};
    size_t found = 0;
    for (auto _ : state)
        for (const QString& word : words)
            found += definitions.Lookup(word).size();
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * std::size(words));
}
BENCHMARK(BM_DefinitionsLookup)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
