#pragma once

#include <QString>

namespace Quibblix::Common {

// The points of one found word. The server scores a party's words; the device scores its own
// practice; the game screen shows what each word earned by the same rules.
namespace WordScore {

// Length squared times the multiplier; a word as long as the round's letters counts double.
int Online(qsizetype bareLength, int multiplier, bool isLongestWord);
// A recorded word, decorated or not (a trailing multiplier digit, lower-case letters), in a round
// of roundLettersLength letters, as the server scored it.
int OnlineOfRecorded(const QString& recordedWord, qsizetype roundLettersLength);
// Practice knows no multiplier and no bonus: length squared.
int Offline(qsizetype length);

} // namespace WordScore

} // namespace Quibblix::Common
