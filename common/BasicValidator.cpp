/*
 * Judges user names, e-mail addresses, four-digit answers and passwords, keeping no state between
 * calls except a prepared list of stems. The word search behind the user name check turns the text
 * and the stems into runs of equal letters, then tries the stems at one run of the text after
 * another. Both sides pass through the same accent folding, so they meet in plain lower case;
 * look-alike digits and signs are translated in the text alone.
 */
#include "common/BasicValidator.h"

#include <QList>
#include <array>

using namespace Qt::StringLiterals;

namespace Quibblix::Common {

namespace {

constexpr QStringView userNameValidChars =
    u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-.éÉáÁűŰőŐúÚöÖüÜóÓíÍÑñäÄß";

constexpr QStringView IAmNotRobotSolutionValidChars = u"0123456789";

constexpr QStringView digitsArray = u"0123456789";

constexpr QStringView specialCharsArray = u"~!@#$%^&*()_+{}:\"\u02DD\u00B4|<>?,/\\+-=[];'.";

// Stems, so that they also catch longer words; lower case, Hungarian ones with their accents.
constexpr std::array<QStringView, 60> curseArray = {
    // Hungarian
    u"kurva", u"ribanc", u"ringyó", u"lotyó", u"picsa", u"pina", u"punci", u"fasz", u"pöcs", u"basz",
    u"bazd", u"bazmeg", u"bass", u"geci", u"genny", u"szar", u"szop", u"fos", u"hugy", u"seggfej",
    u"köcsög", u"buzi", u"csicska", u"hülye", u"barom", u"idióta", u"kretén", u"debil", u"nyomorék",
    u"gyökér", u"patkány", u"féreg", u"rohadj", u"dögölj", u"anyád", u"kapd", u"kapd", u"vagy", u"sátán",
    u"lucifer", u"ördög", u"náci", u"bunkó", u"tahó",
    // English, and Hungarian spellings of English
    u"fuck", u"fakjú", u"shit", u"bitch", u"cunt", u"dick", u"cock", u"pussy", u"whore", u"slut",
    u"asshole", u"bastard", u"retard", u"stupid", u"youare", u"youre"};

// A run of one letter, with any non-letters between its repetitions left out.
struct LetterRun {
    QChar Letter;
    qsizetype Count;
};

// Texts are compared run by run, so that "f.u u-c k" and "fuuuck" count as "fuck". A stem's run must
// not be longer than the text's: "genny" and "bass" need their doubled letter, and "bas" stays harmless.
QList<LetterRun> LetterRuns(QStringView text, QChar (*read)(QChar))
{
    QList<LetterRun> runs;
    for (const QChar c : text) {
        const QChar letter = read(c);
        // The test is on the translated letter, so 0 or $ counts as a letter, while 4, a full stop
        // or a blank is skipped. A skipped character does not end a run: "s-s" gives one run of
        // two.
        if (!letter.isLetter())
            continue;
        if (!runs.isEmpty() && runs.back().Letter == letter)
            ++runs.back().Count;
        else
            runs.append({letter, 1});
    }
    return runs;
}

QChar ReadTextChar(QChar c) { return BasicValidator::SpecCharToLowerLetter(BasicValidator::ToLowerNoAccent(c)); }

// The stems are folded once, on the first call, and the returned reference stays valid for later
// ones. Folding them like the text lets a stem match with or without its accents.
const QList<QList<LetterRun>>& CurseRuns()
{
    static const QList<QList<LetterRun>> curses = [] {
        QList<QList<LetterRun>> list;
        for (const QStringView curse : curseArray)
            list.append(LetterRuns(curse, &BasicValidator::ToLowerNoAccent));
        return list;
    }();
    return curses;
}

// Compares from one fixed run onwards. "sh11t" reads as s, h, a double i and t, so it satisfies
// "shit", whose runs all have length one.
bool StartsWith(const QList<LetterRun>& text, qsizetype start, const QList<LetterRun>& curse)
{
    // Keeps text[start + i] within the list when few runs are left.
    if (text.size() - start < curse.size())
        return false;
    for (qsizetype i = 0; i < curse.size(); ++i) {
        const LetterRun& run = text[start + i];
        if (run.Letter != curse[i].Letter || run.Count < curse[i].Count)
            return false;
    }
    return true;
}

} // namespace

bool BasicValidator::CheckUserName(QStringView userName)
{
    // The size test comes first, so front() is never called on an empty view. isLetter accepts
    // letters of any alphabet; the loop below then narrows the first character to the allowed set
    // as well.
    if (userName.size() < 4 || !userName.front().isLetter())
        return false;
    for (const QChar c : userName) {
        if (!userNameValidChars.contains(c))
            return false;
    }
    return !FindAnyCurse(userName);
}

bool BasicValidator::FindAnyCurse(QStringView text)
{
    // A match starting inside a run of letters is also one starting at the run's first letter, so
    // trying each run once, against each stem, keeps the search linear in the length of the text.
    const QList<LetterRun> runs = LetterRuns(text, &ReadTextChar);
    for (qsizetype start = 0; start < runs.size(); ++start) {
        for (const QList<LetterRun>& curse : CurseRuns()) {
            if (StartsWith(runs, start, curse))
                return true;
        }
    }
    return false;
}

// The span views the static table, so it does not expire. The stems come as written, accents
// included, not in the folded form that the search compares.
std::span<const QStringView> BasicValidator::CurseArray() { return curseArray; }

// Lower-casing first lets the lower-case labels cover capitals too: Ő becomes ő, then o. Stems and
// text both go through here, so a changed label affects both sides alike.
QChar BasicValidator::ToLowerNoAccent(QChar c)
{
    const QChar lower = c.toLower();
    switch (lower.unicode()) {
    case u'é': case u'è': case u'ê': case u'ë': case u'ē': case u'ė': case u'ę': case u'ě':
        return u'e';
    case u'á': case u'à': case u'â': case u'ã': case u'ä': case u'å':
        return u'a';
    case u'í': case u'ì': case u'î': case u'ï':
        return u'i';
    case u'ö': case u'ő': case u'ó': case u'ò': case u'ô': case u'õ':
        return u'o';
    case u'ű': case u'ú': case u'ù': case u'û': case u'ü': case u'ū': case u'ŭ':
        return u'u';
    default:
        return lower;
    }
}

// Each character has a single reading: 1 and | become i, never l. Characters without a label, such
// as 4 or 7, come back as they are, and the run builder then drops them.
QChar BasicValidator::SpecCharToLowerLetter(QChar c)
{
    const QChar lower = c.toLower();
    switch (lower.unicode()) {
    case u'0': return u'o';
    case u'2': return u'z';
    case u'3': return u'b';
    case u'9': return u'g';
    case u'@': return u'a';
    case u'$': case u'5': return u's';
    case u'1': case u'|': return u'i';
    default: return lower;
    }
}

bool BasicValidator::CheckEmail(QStringView address)
{
    const qsizetype length = address.size();
    if (length < 6)
        return false;
    for (const QChar c : address) {
        if (c.isSpace())
            return false;
    }
    if (address.contains(u"@."_s) || address.count(u'@') != 1)
        return false;
    if (address[length - 1] == u'.' || address[length - 2] == u'.')
        return false;
    if (address.front() == u'.' || address.front() == u'@')
        return false;
    // The last label has two or three characters.
    return address[length - 3] == u'.' || address[length - 4] == u'.';
}

bool BasicValidator::CheckIAmNotRobotSolution(QStringView answer)
{
    if (answer.size() != 4)
        return false;
    for (const QChar c : answer) {
        // Only 0 to 9 pass, whereas QChar::isDigit would also accept digits of other scripts. The
        // answer stays text, so leading zeros count: 0042 fits, 42 does not.
        if (!IAmNotRobotSolutionValidChars.contains(c))
            return false;
    }
    return true;
}

PasswordStrength BasicValidator::GetPasswordStrength(QStringView password)
{
    return GetPasswordStrengthAndScore(password).Strength;
}

BasicValidator::PasswordScore BasicValidator::GetPasswordStrengthAndScore(QStringView password)
{
    if (password.isEmpty())
        return {0, PasswordStrength::Weak};
    // Ab1 gets 3 for its length, 1 for mixed case and 1 for the digit: 5, so Medium. One more
    // letter makes it 6, Strong.
    int score = static_cast<int>(password.size());
    const QString text = password.toString();
    // Text in a single case equals one of the two forms, and digits alone equal both, so neither
    // earns the point.
    if (text != text.toUpper() && text != text.toLower())
        ++score;
    // Stops at the first hit, so a kind of character is worth one point however often it occurs.
    auto containsAnyOf = [password](QStringView characters) {
        for (const QChar c : characters) {
            if (password.contains(c))
                return true;
        }
        return false;
    };
    if (containsAnyOf(digitsArray))
        ++score;
    if (containsAnyOf(specialCharsArray))
        ++score;
    if (score <= 3)
        return {score, PasswordStrength::Weak};
    if (score <= 5)
        return {score, PasswordStrength::Medium};
    return {score, PasswordStrength::Strong};
}

} // namespace Quibblix::Common
