#pragma once

#include "common/Party.h"
#include "game/ITextMeasurer.h"
#include "game/PanelColors.h"
#include "ui/elements/TextElement.h"

#include <QHash>
#include <QString>
#include <array>
#include <optional>
#include <span>
#include <vector>

namespace Quibblix::Game {

// Scoreboard column kinds.
enum class SBC { ID = 0, UserName = 1, RoundScore = 2, RoundsWon = 3, PartyScore = 4, DeltaStarCount = 5 };

// The table of the party's users as one rich-text block: a header line and a line per user, each
// cell placed at a horizontal position in percent of the box. Column widths are planned in
// approximate characters; names too wide for their column are cut with "…".
class ScoreBoard {
public:
    using Party = Common::Party;
    using User = Party::User;
    using Columns = std::span<const SBC>;

    enum class Modes { RoundScore = 0, PartyScore = 1, DeltaStarCount = 2 };
    enum class TextPivot { Left = 0, Center = 1, Right = 2 };

    static constexpr int MODE_COUNT = 3;

    // A mode button: child i of the buttons' parent switches to mode i.
    struct ModeButton {
        bool Visible = false;
        float Alpha = 1.0f;
    };

    explicit ScoreBoard(ITextMeasurer& measurer);

    // Other parts of the screen set it directly for the next refresh.
    Modes Mode = Modes::RoundScore;
    // Of the current skin; the screen refreshes the board after changing them.
    PanelColors Colors;
    // The table, as rich text.
    Ui::TextElement ScoreBoardText{QStringLiteral("ScoreBoard")};
    // The same table for a screen reader: a line per player (rank, full name, then each column's
    // name and value), with no positions or colours.
    Ui::TextElement SpokenRows{QStringLiteral("ScoreBoardSpokenRows")};
    std::array<ModeButton, MODE_COUNT> Buttons;

    // When the board is created or enabled, and whenever its box changes size.
    void ReInit(float textBoxWidth);
    // Rebuilds the table for the mode; the sorted users stay valid until the next refresh.
    const std::vector<User*>& Refresh(const Party& party, const User* myUser, std::optional<Modes> newMode = {});

    static Columns ColumnsFor(Modes mode);

    void RefreshText(const Party& party, const std::vector<User*>& sortedUsers, const User* myUser, Modes mode,
                     Columns columns);
    void AppendTextAtPos(QString& builder, const QString& text, TextPivot pivot, float posPercent);
    float GetTextPivotPos(float textWidth, TextPivot pivot, float posPercent);
    float GetTextWidth(const QString& text, bool useCache);
    static float GetApproxTotalChars(Columns columns);
    static float GetApproxNeededCharsFor(SBC column);
    static TextPivot GetAlignmentFor(SBC column);
    static float GetPosPercent(Columns columns, int columnIndex);
    QString GetLineColor(const User* myUser, const User& user) const;
    static QString GetColumnNameFor(SBC column, const Party& party, Modes mode);
    static QString GetScoreBoardTitleColumnName(const Party& party, Modes mode);
    QString GetDataFor(const Party& party, const std::vector<User*>& sortedUsers, int userIndex, SBC column,
                       Columns columns);
    QString GetUserNameShort(const User& user, SBC nameColumn, Columns columns);
    // Spaces become no-break spaces, so that a name never wraps inside its cell. A negative
    // maxUserNameLength sets no limit.
    static QString GetUserNameAndRankPosition(const QString& userName, int rankPosition, int maxUserNameLength = -1);
    void RefreshButtons(const Party& party, Modes mode);
    void RefreshButtonColors(Modes mode);

private:
    ITextMeasurer& measurer;
    float textBoxTotalWidth = 0.0f;
    QString sb;
    std::vector<User*> sortedUsers;
    QHash<QString, float> dicTextWidthCache;
    QHash<QString, QString> dicUserNameCache;
};

} // namespace Quibblix::Game
