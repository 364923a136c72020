/*
 * Lays out the party's standings as one rich-text block, and again as plain lines for a screen
 * reader. Refresh settles the mode, has the party fill the sorted user list, and passes the list
 * and the mode's columns to RefreshText, which places the cells from planned column shares and
 * measured text widths. Names are cut to fit, and the results are cached for one box width and one
 * set of columns, so ReInit and a change of mode both empty that cache. ReInit supplies the box
 * width and should come before Refresh; it rebuilds no text itself, so a new width shows only
 * after the next Refresh.
 */
#include "game/ScoreBoard.h"

#include "common/Error.h"
#include "common/SpecialChars.h"
#include "common/TextForm.h"
#include "game/DeltaStarText.h"
#include "game/RoundName.h"
#include "i18n/Trans.h"
#include "ui/ColorX.h"

using namespace Qt::StringLiterals;

namespace Quibblix::Game {

using Common::Error;
using Common::SpecialChars;
using I18n::Trans;

namespace {

constexpr float MIN_TEXT_BOX_WIDTH = 0.05f;
constexpr int THOUSANDS_FROM_RANK = 10000;

// ColumnsFor hands out spans that point into these arrays, so they need static lifetime. The order
// here is the order of the columns from left to right.
constexpr std::array roundScoreColumns{SBC::ID, SBC::UserName, SBC::RoundScore};
constexpr std::array partyScoreColumns{SBC::ID, SBC::UserName, SBC::PartyScore, SBC::RoundsWon};
constexpr std::array deltaStarCountColumns{SBC::ID, SBC::UserName, SBC::DeltaStarCount};

} // namespace

ScoreBoard::ScoreBoard(ITextMeasurer& measurer) : measurer(measurer) {}

// Cut names were fitted to the old width, so they cannot outlive it; the measured widths are
// dropped with them and measured again on demand.
void ScoreBoard::ReInit(float textBoxWidth)
{
    textBoxTotalWidth = textBoxWidth;
    dicTextWidthCache.clear();
    dicUserNameCache.clear();
}

ScoreBoard::Columns ScoreBoard::ColumnsFor(Modes mode)
{
    // There is no default case, so that a compiler can warn when a new mode lacks its columns; the
    // throw below catches values outside the enum.
    switch (mode) {
    case Modes::RoundScore:
        return roundScoreColumns;
    case Modes::PartyScore:
        return partyScoreColumns;
    case Modes::DeltaStarCount:
        return deltaStarCountColumns;
    }
    throw Error(u"ERROR-9363"_s);
}

const std::vector<ScoreBoard::User*>& ScoreBoard::Refresh(const Party& party, const User* myUser,
                                                          std::optional<Modes> newMode)
{
    // The cache is keyed by user name alone, but a name's room depends on the mode's columns. A
    // call without a mode clears it too, because Mode may have been set directly since the last
    // refresh and the change would go unnoticed here.
    if (!newMode || *newMode != Mode)
        dicUserNameCache.clear();
    if (newMode)
        Mode = *newMode;
    const Columns columns = ColumnsFor(Mode);
    party.GetUsersSorted(Mode == Modes::RoundScore, sortedUsers);
    RefreshText(party, sortedUsers, myUser, Mode, columns);
    RefreshButtons(party, Mode);
    return sortedUsers;
}

void ScoreBoard::RefreshText(const Party& party, const std::vector<User*>& users, const User* myUser, Modes mode,
                             Columns columns)
{
    sb.clear();
    // The header goes through the same positioning as the rows, so titles and values share their
    // edges. It also comes first, so GetTextPivotPos has raised a too small box width before any
    // name is fitted to it.
    for (int ci = 0; ci < static_cast<int>(columns.size()); ++ci)
        AppendTextAtPos(sb, GetColumnNameFor(columns[ci], party, mode), GetAlignmentFor(columns[ci]),
                        GetPosPercent(columns, ci));
    QStringList spoken;
    for (int ui = 0; ui < static_cast<int>(users.size()); ++ui) {
        const User& user = *users[ui];
        const QString lineColor = GetLineColor(myUser, user);
        // The spoken line takes the full name from the user, not the cut one from GetDataFor, and
        // joins rank and name in one cell; that is why the loop skips those two columns.
        QStringList cells{QString::number(ui + 1) + u". "_s + user.UserName};
        for (const SBC column : columns)
            if (column != SBC::ID && column != SBC::UserName)
                cells.append(GetColumnNameFor(column, party, mode) + u' ' + GetDataFor(party, users, ui, column, columns));
        spoken.append(cells.join(u", "_s));
        sb += u'\n';
        for (int ci = 0; ci < static_cast<int>(columns.size()); ++ci) {
            const bool checkmark = columns[ci] == SBC::UserName && user.PressedContinue();
            // The colour tag and check mark are part of the measured string, so a cell's cached
            // width belongs to that exact decorated text.
            const QString cell = lineColor + GetDataFor(party, users, ui, columns[ci], columns) +
                                 (checkmark ? SpecialChars::CheckmarkString : QString()) + u"</color>"_s;
            AppendTextAtPos(sb, cell, GetAlignmentFor(columns[ci]), GetPosPercent(columns, ci));
        }
    }
    ScoreBoardText.SetText(sb);
    SpokenRows.SetText(spoken.join(u'\n'));
}

void ScoreBoard::AppendTextAtPos(QString& builder, const QString& text, TextPivot pivot, float posPercent)
{
    const float x = GetTextPivotPos(GetTextWidth(text, true), pivot, posPercent) * 100.0f;
    builder += u"<pos="_s + Common::TextForm(x) + u"%>"_s + text + u"</pos>"_s;
}

// Turns an anchor position into the text's left edge, as a fraction of the box. A text 10 wide in
// a box of 200, right-aligned at 1.0, starts at 1.0 - 10/200 = 0.95, which AppendTextAtPos writes
// as 95%.
float ScoreBoard::GetTextPivotPos(float textWidth, TextPivot pivot, float posPercent)
{
    // The width is a divisor below, and it is 0 until ReInit runs. The raised value stays in the
    // field until the next ReInit.
    if (textBoxTotalWidth < MIN_TEXT_BOX_WIDTH)
        textBoxTotalWidth = MIN_TEXT_BOX_WIDTH;
    switch (pivot) {
    case TextPivot::Left:
        return posPercent;
    case TextPivot::Center:
        return posPercent - textWidth / textBoxTotalWidth / 2.0f;
    case TextPivot::Right:
        return posPercent - textWidth / textBoxTotalWidth;
    }
    throw Error(u"ERROR-7492"_s);
}

float ScoreBoard::GetTextWidth(const QString& text, bool useCache)
{
    if (useCache) {
        if (const auto found = dicTextWidthCache.constFind(text); found != dicTextWidthCache.constEnd())
            return *found;
    }
    const float width = measurer.GetTextWidth(text);
    if (useCache)
        dicTextWidthCache.insert(text, width);
    return width;
}

// Each column counts one extra character for the gap beside it: the round score table has (1+1) +
// (18+1) + (3+1) = 25.
float ScoreBoard::GetApproxTotalChars(Columns columns)
{
    float total = 0.0f;
    for (const SBC column : columns)
        total += GetApproxNeededCharsFor(column) + 1.0f;
    return total;
}

// Only the ratios matter, since callers divide by the total. The share of the name column must
// also hold the rank in parentheses.
float ScoreBoard::GetApproxNeededCharsFor(SBC column)
{
    switch (column) {
    case SBC::ID:
        return 1;
    case SBC::UserName:
        return 18;
    case SBC::RoundScore:
        return 3;
    case SBC::RoundsWon:
        return 1;
    case SBC::PartyScore:
        return 4;
    case SBC::DeltaStarCount:
        return 3;
    }
    throw Error(u"ERROR-2959"_s);
}

ScoreBoard::TextPivot ScoreBoard::GetAlignmentFor(SBC column)
{
    switch (column) {
    case SBC::ID:
    case SBC::UserName:
        return TextPivot::Left;
    case SBC::RoundScore:
    case SBC::RoundsWon:
    case SBC::PartyScore:
    case SBC::DeltaStarCount:
        return TextPivot::Right;
    }
    throw Error(u"ERROR-1947"_s);
}

// Returns the anchor of a column: its left edge, or its right edge when right-aligned. With 25
// characters a unit is 0.04: the number starts at 0.02, the name at 0.02 + 0.04 + 0.04 = 0.10, and
// the score's column at 0.10 + 0.04 + 0.72 = 0.86. The score's right edge is then 0.86 + 0.04 +
// 0.12 - 0.02 = 1.00, the end of the box.
float ScoreBoard::GetPosPercent(Columns columns, int columnIndex)
{
    const float total = GetApproxTotalChars(columns);
    const float unit = 1.0f / total;
    float pos = unit / 2.0f;
    for (int ci = 0; ci < columnIndex; ++ci)
        pos += unit + GetApproxNeededCharsFor(columns[ci]) / total;
    if (GetAlignmentFor(columns[columnIndex]) == TextPivot::Left)
        return pos;
    return pos + unit + GetApproxNeededCharsFor(columns[columnIndex]) / total - unit / 2.0f;
}

QString ScoreBoard::GetLineColor(const User* myUser, const User& user) const
{
    // Compares addresses, not names, so myUser must point to the same object as the party's list;
    // null marks no line as the player's own. The own colour wins whether or not the player is
    // alive.
    if (&user == myUser)
        return Ui::ColorX(Colors.TextLight).ToTextColorTag();
    return Ui::ColorX(user.Alive() ? Colors.TextNormal : Colors.TextDark).ToTextColorTag();
}

QString ScoreBoard::GetColumnNameFor(SBC column, const Party& party, Modes mode)
{
    switch (column) {
    case SBC::ID:
        return QString();
    case SBC::UserName:
        return GetScoreBoardTitleColumnName(party, mode);
    case SBC::RoundScore:
        return Trans::Get(Trans::Game::RoundScore);
    case SBC::RoundsWon:
        return Trans::Get(Trans::Game::RoundsWon);
    case SBC::PartyScore:
        return Trans::Get(Trans::Game::PartyScore);
    case SBC::DeltaStarCount:
        return Trans::Get(Trans::Game::Star);
    }
    throw Error(u"ERROR-1947"_s);
}

QString ScoreBoard::GetScoreBoardTitleColumnName(const Party& party, Modes mode)
{
    switch (mode) {
    case Modes::RoundScore:
        return GetRoundName(party.RoundIndex(), party.IsOfflinePractice());
    case Modes::PartyScore:
        return Trans::Get(Trans::Game::Party);
    case Modes::DeltaStarCount:
        return Trans::Get(Trans::Game::Results);
    }
    throw Error(u"ERROR-1004"_s);
}

QString ScoreBoard::GetDataFor(const Party& party, const std::vector<User*>& users, int userIndex, SBC column,
                               Columns columns)
{
    const User& user = *users[static_cast<size_t>(userIndex)];
    switch (column) {
    case SBC::ID:
        // The number is the place in the sorted list, so users with equal scores still get
        // different numbers.
        return QString::number(userIndex + 1);
    case SBC::UserName:
        return GetUserNameShort(user, column, columns);
    case SBC::RoundScore:
        return QString::number(user.RoundScore());
    case SBC::RoundsWon:
        return QString::number(user.RoundsWon());
    case SBC::PartyScore:
        return QString::number(user.PartyScore());
    case SBC::DeltaStarCount:
        return DeltaStarText(party.CalculateDeltaStarCountFor(user.UserName));
    }
    throw Error(u"ERROR-1947"_s);
}

QString ScoreBoard::GetUserNameShort(const User& user, SBC nameColumn, Columns columns)
{
    if (const auto found = dicUserNameCache.constFind(user.UserName); found != dicUserNameCache.constEnd())
        return *found;
    const QString full = GetUserNameAndRankPosition(user.UserName, user.RankPosition());
    const float available = textBoxTotalWidth * GetApproxNeededCharsFor(nameColumn) / GetApproxTotalChars(columns);
    QString chosen = full;
    const int length = static_cast<int>(user.UserName.size());
    if (GetTextWidth(full, true) > available && length >= 3) {
        // Drops one letter at a time from the end until name and rank fit. The limit k - 1 keeps k
        // letters, so a name of six letters is tried with five, then four, down to one. If nothing
        // fits, the one-letter form stays. The trial widths skip the cache, which would otherwise
        // fill with rejected strings.
        for (int k = length - 1; k >= 1; --k) {
            chosen = GetUserNameAndRankPosition(user.UserName, user.RankPosition(), k - 1);
            if (GetTextWidth(chosen, false) <= available)
                break;
        }
    }
    dicUserNameCache.insert(user.UserName, chosen);
    return chosen;
}

QString ScoreBoard::GetUserNameAndRankPosition(const QString& userName, int rankPosition, int maxUserNameLength)
{
    QString name = userName;
    // A limit of n keeps n + 1 letters and adds the ellipsis, but only when that leaves out at
    // least one letter; names under three letters are never cut.
    if (maxUserNameLength >= 0 && name.size() >= 3 && name.size() >= maxUserNameLength + 2)
        name = name.left(std::max(maxUserNameLength + 1, 1)) + u'…';
    // Integer division drops the remainder: 9999 is written in full, while 12345 becomes 12 and
    // the translated thousands suffix.
    const QString rank = rankPosition < THOUSANDS_FROM_RANK
                             ? QString::number(rankPosition)
                             : QString::number(rankPosition / 1000) + Trans::Get(Trans::Game::ThousandRankPosition);
    QString result = name + u"<size=80%> ("_s + rank + u")</size>"_s;
    // Runs on the finished string, so that the space before the parenthesis is replaced as well
    // and the rank stays with the name.
    result.replace(u' ', SpecialChars::NonBreakingSpaceChar);
    return result;
}

void ScoreBoard::RefreshButtons(const Party& party, Modes mode)
{
    const int round = party.RoundIndex();
    const Party::States state = party.State();
    Buttons[int(Modes::RoundScore)].Visible = true;
    // At index 0 the party table is not offered; at index 1 it appears once the state is no longer
    // RoundPlaying, and from index 2 on it stays available during play too.
    Buttons[int(Modes::PartyScore)].Visible = round >= 2 || (round == 1 && state != Party::States::RoundPlaying);
    Buttons[int(Modes::DeltaStarCount)].Visible = state == Party::States::PartyEnded;
    RefreshButtonColors(mode);
}

void ScoreBoard::RefreshButtonColors(Modes mode)
{
    const float alpha = static_cast<float>(Colors.Background.alphaF());
    // The selected mode keeps the background's full opacity and the others get half: 0.8 gives 0.8
    // and 0.4. Hidden buttons are set as well, so they are right when they appear.
    for (int i = 0; i < MODE_COUNT; ++i)
        Buttons[i].Alpha = alpha * (i == int(mode) ? 1.0f : 0.5f);
}

} // namespace Quibblix::Game
