/*
 * Joins word entry, hints and the offline game into one object that plays rounds inside a test and
 * keeps what the parts report in plain members for reading. The parts receive the screen itself as
 * their owner and call back through its overrides. Typed text goes from Type to Entry, and a word
 * counted as found passes through AddFoundWord to Game. A state change in Game arrives at
 * RefreshUIBecauseNewPartyState, which sets Entry and Hints up to match.
 */
#pragma once

#include "WordListDictionary.h"
#include "game/Hints.h"
#include "game/LetterLayout.h"
#include "game/OfflineGame.h"
#include "game/WordEntry.h"

#include <QDateTime>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// Keeps the clips in playing order instead of sounding them, so that tests can compare the
// sequence, the pitch or, through Count, how often one clip was played.
class RecordedGameplayAudio : public Quibblix::Game::IGameplayAudio {
public:
    std::vector<std::pair<Quibblix::Game::GameplayAudio, float>> Played;
    void Play(Quibblix::Game::GameplayAudio clip, float pitch) override { Played.emplace_back(clip, pitch); }

    int Count(Quibblix::Game::GameplayAudio clip) const
    {
        return static_cast<int>(
            std::count_if(Played.begin(), Played.end(), [clip](const auto& p) { return p.first == clip; }));
    }
};

// The practice game wired up as the game screen wires it: word entry and hints on the offline
// party, words recorded and scored locally, hints granted at once.
class PracticeScreen : public Quibblix::Game::IWordEntryOwner,
                       public Quibblix::Game::IHintOwner,
                       public Quibblix::Game::IOfflineGameScreen {
public:
    using Party = Quibblix::Common::Party;

    static inline const QDateTime Start{QDate(2026, 12, 23), QTime(20, 0, 0), Qt::UTC};

    // Plays on the practice word list, or on the dictionary given.
    explicit PracticeScreen(const Quibblix::Game::IWordDictionary* dictionary = nullptr)
        : Words(dictionary != nullptr ? *dictionary : Dictionary)
    {
    }

    // Members are initialised in the order they are declared, and these depend on it: Words may
    // refer to Dictionary, Entry is given Words and Audio, and Hints is given Entry. A dictionary
    // passed to the constructor is held by reference and must outlive the screen.
    WordListDictionary Dictionary{PracticeWords()};
    const Quibblix::Game::IWordDictionary& Words;
    RecordedGameplayAudio Audio;
    bool LetterSoundOn = true;
    Quibblix::Game::WordEntry Entry{*this, Words, Audio, LetterSoundOn};
    Quibblix::Game::Hints Hints{*this, Entry, Words, Audio};
    Quibblix::Game::OfflineGame Game{*this, Words, Audio};

    QStringList FoundWords;
    int HintCount = 0;
    QStringList UnknownWords;
    QString Watched;
    int EntersWithoutWord = 0;
    int ScoreRefreshes = 0;
    std::vector<Party::States> StatesSetUp;
    // Without a party (letters set up directly) the round counts as playing.
    bool PlayingWithoutParty = true;
    // The letter container: room for a row of 11 tiles of 60 units.
    Quibblix::Game::LocalRect LetterRect{-500.0f, -150.0f, 1000.0f, 300.0f};

    void Type(const QString& typed, double nowSec = 100.0)
    {
        Entry.HandleKeyBoardCharsAsButtonLetterClicks(typed, nowSec);
    }
    // Dereferences the user unchecked, so the game must have one before this is called.
    Party::User& Me() const { return *Game.GetUser(); }

    bool IsRoundPlaying() const override
    {
        const Party* party = Game.GetParty();
        return party == nullptr ? PlayingWithoutParty : party->State() == Party::States::RoundPlaying;
    }
    const QStringList& MyFoundWords() const override { return FoundWords; }
    // The word goes to Game before it is listed, so MyFoundWords does not contain it yet while
    // Game handles it. Without a party nothing is listed or counted.
    void AddFoundWord() override
    {
        if (!Game.GetParty())
            return;
        Game.AddFoundWord(Entry.CurrentWordText.Text());
        FoundWords.append(Entry.CurrentWordText.Text());
        ++ScoreRefreshes;
    }
    void AddUnknownWord(const QString& word) override { UnknownWords.append(word); }
    QString WatchedWords() const override { return Watched; }
    void ReArrangeButtonLetterPositions() override
    {
        Quibblix::Game::LetterLayout::ReArrangeButtonLetterPositions(
            Entry.LetterFolder, Quibblix::Game::LetterLayout::LetterLayouts::Line, LetterRect, 60.0f, 60.0f);
    }
    void EnterWithoutWord() override { ++EntersWithoutWord; }

    int SessionHintCount() const override { return HintCount; }
    void SetSessionHintCount(int count) override { HintCount = count; }
    // Runs the callback before returning, with a default-made grant, so a test has no answer to
    // wait for.
    void UseHint(std::function<void(const Quibblix::Game::HintGrant&)> callback) override { callback({}); }

    // Found words are cleared when a round starts, not when it ends, so those of a finished round
    // can still be read.
    void RefreshUIBecauseNewPartyState(Party& party, Party::User&) override
    {
        StatesSetUp.push_back(party.State());
        if (party.State() == Party::States::RoundPlaying) {
            Entry.SetUpForRoundPlaying(party.Letters(), QString());
            FoundWords.clear();
            Hints.ClearHintedWords();
        } else {
            Entry.SetUpForRoundEnded();
        }
    }
    void SetHintCount(int count) override
    {
        HintCount = count;
        Hints.ButtonHint.SetHintCount(count);
        Hints.ButtonHint.ShowGlowEffect();
    }
};
