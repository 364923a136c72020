// What play itself costs: choosing a hint among many sub-words, scattering the letters, and a
// typed word through Enter.
#include "common/CommonHelper.h"
#include "common/Log.h"
#include "game/Hints.h"
#include "game/LetterLayout.h"
#include "game/WordEntry.h"

#include <QStringList>
#include <benchmark/benchmark.h>
#include <random>

using namespace Quibblix;
using namespace Qt::StringLiterals;

namespace {

const QString LETTERS = u"ABCDEFGHIJK"_s;

// As many sub-words as a rich eleven-letter word has in a large dictionary, shorter first.
QStringList ManySubWords(int count)
{
    std::mt19937 random(17);
    QStringList words;
    for (int i = 0; i < count; ++i) {
        QString letters = LETTERS;
        std::shuffle(letters.begin(), letters.end(), random);
        words.append(letters.left(2 + static_cast<int>(random() % 8)));
    }
    std::stable_sort(words.begin(), words.end(), [](const QString& a, const QString& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return words;
}

class FixedWords : public Game::IWordDictionary {
public:
    QStringList Words;
    QStringList GetSubWordsOf(const QString&) const override { return Words; }
    bool Contains(const QString& word) const override { return Words.contains(word); }
    QString GetRandomWord(int, int, int) const override { return LETTERS; }
};

class Silent : public Game::IGameplayAudio {
public:
    void Play(Game::GameplayAudio, float) override {}
};

class Screen : public Game::IWordEntryOwner {
public:
    QStringList Found;
    bool IsRoundPlaying() const override { return true; }
    const QStringList& MyFoundWords() const override { return Found; }
    void AddFoundWord() override {}
    void AddUnknownWord(const QString&) override {}
    QString WatchedWords() const override { return QString(); }
    void ReArrangeButtonLetterPositions() override {}
    void EnterWithoutWord() override {}
};

void ChooseASubwordForHint(benchmark::State& state)
{
    FixedWords dictionary;
    dictionary.Words = ManySubWords(static_cast<int>(state.range(0)));
    const QStringList found = dictionary.Words.mid(0, 100);
    // The choice is logged with every sub-word; the benchmark measures the choice.
    Common::Log::SetEnabled(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(Game::Hints::ChooseASubwordForHint(dictionary, LETTERS, found));
    Common::Log::SetEnabled(true);
}
BENCHMARK(ChooseASubwordForHint)->Arg(500)->Arg(3000)->Unit(benchmark::kMillisecond);

void RandomLayout(benchmark::State& state)
{
    const int letters = static_cast<int>(state.range(0));
    // A phone's letter area for eleven tiles; crowded for more.
    const Game::LocalRect rect{-200.0f, -125.0f, 400.0f, 250.0f};
    Common::CommonHelper::Seed(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(Game::LetterLayout::RandomizeButtonLetterPositions(rect, 60.0f, letters));
}
BENCHMARK(RandomLayout)->Arg(11)->Arg(49)->Unit(benchmark::kMillisecond);

void TypeAndEnterAWord(benchmark::State& state)
{
    Screen screen;
    FixedWords dictionary;
    dictionary.Words = {u"BADGE"_s};
    Silent audio;
    const bool letterSoundOn = true;
    Game::WordEntry entry(screen, dictionary, audio, letterSoundOn);
    entry.SetUpForRoundPlaying(LETTERS, u"3"_s);
    double now = 0.0;
    for (auto _ : state) {
        entry.HandleKeyBoardCharsAsButtonLetterClicks(u"badge\n"_s, now);
        entry.FlyinWordTooltip.Update(0.016f);
        // A pause between words: each sounds at pitch 1, as most words do.
        now += 10.0;
    }
}
BENCHMARK(TypeAndEnterAWord)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
