/*
 * Scores a word by the square of its length. OnlineOfRecorded works out the multiplier and the
 * longest-word bonus from the recorded text, then leaves the sum to Online.
 */
#include "common/WordScore.h"

#include "common/Party.h"

namespace Quibblix::Common::WordScore {

int Online(qsizetype bareLength, int multiplier, bool isLongestWord)
{
    const int length = static_cast<int>(bareLength);
    // Five letters with multiplier 3 as the longest word give 5 * 5 * 3 * 2 = 150.
    return length * length * multiplier * (isLongestWord ? 2 : 1);
}

int OnlineOfRecorded(const QString& recordedWord, qsizetype roundLettersLength)
{
    if (recordedWord.isEmpty())
        return 0;
    const QChar last = recordedWord.back();
    // A trailing 0 counts as 1.
    const int multiplier = last.isDigit() ? std::max(1, last.digitValue()) : 1;
    const qsizetype length = Party::GetBareWord(recordedWord).size();
    return Online(length, multiplier, length >= roundLettersLength);
}

int Offline(qsizetype length)
{
    const int n = static_cast<int>(length);
    return n * n;
}

} // namespace Quibblix::Common::WordScore
