#pragma once

#include "common/AnagramDictionary.h"
#include "game/IWordDictionary.h"

namespace Quibblix::Game {

// The dictionary of the current language as play reads it. The application root points it at
// another dictionary when the language changes; the rules keep their reference to this one.
// Pointed at none, or at one still loading or failed (IsReady says so), it holds no word and no
// sub-word.
class CurrentAnagramDictionary : public IWordDictionary {
public:
    explicit CurrentAnagramDictionary(const Common::AnagramDictionary* dictionary = nullptr)
        : dictionary(dictionary)
    {
    }

    // Not owned.
    void SetDictionary(const Common::AnagramDictionary* value) { dictionary = value; }
    const Common::AnagramDictionary* Dictionary() const { return dictionary; }

    bool IsReady() const override;
    bool Contains(const QString& word) const override;
    QStringList GetSubWordsOf(const QString& letters) const override;
    // Raises "ERROR-6249" when no word qualifies.
    QString GetRandomWord(int minLength, int maxLength, int minSubWordCount) const override;

private:
    const Common::AnagramDictionary* dictionary;
};

} // namespace Quibblix::Game
