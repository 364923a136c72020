#pragma once

#include "platform/text/markup/RichTextMarkup.h"

#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QTextLayout>
#include <memory>
#include <vector>

class QPainter;

namespace Quibblix::Platform::Text {

struct RichTextOptions {
    QFont Font;
    qreal Width = 0;        // the text box; 0: unbounded, and positions collapse to its left edge
    Qt::Alignment Alignment = Qt::AlignLeft;
    bool Wrap = false;      // break lines at word boundaries to fit the width
    bool Elide = false;     // cut lines that do not fit with "…" (when not wrapping)
};

// The markup laid out in a text box: lines top to bottom, each aligned in the box, or placed by
// its position tags (a line with positions ignores the alignment, the positions say it all).
class RichTextLayout {
public:
    RichTextLayout(QStringView markup, const RichTextOptions& options);

    // Width of the first laid-out line; tags take none.
    qreal FirstLineWidth() const { return lineWidths.front(); }
    // The widest line and the height of all lines.
    QSizeF Size() const { return size; }

    // Text without a colour of its own is drawn in `color`.
    void Draw(QPainter& painter, const QColor& color) const;

private:
    struct Piece {
        QString Text;
        QList<QTextLayout::FormatRange> Formats;
        qreal X = 0;
    };

    void LayOutFlowing(const Piece& piece);
    void LayOutPositioned(const std::vector<Piece>& pieces);
    std::unique_ptr<QTextLayout> Shape(const Piece& piece, qreal width);
    std::unique_ptr<QTextLayout> ShapeElided(const Piece& piece, qreal available);
    // The first `length` characters of the piece followed by `ending` in the look of the last.
    static Piece Cut(const Piece& piece, int length, const QString& ending);
    Piece PieceOf(const RichTextSegment& segment, qreal x) const;
    qreal AlignedX(qreal lineWidth) const;

    RichTextOptions options;
    int pixelSize = 0;
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    std::vector<qreal> lineWidths;
    QSizeF size;
    qreal y = 0;
};

// Width of the first line of the markup in the font; tags take none.
qreal FirstLineWidth(QStringView markup, const QFont& font, qreal boxWidth = 0);

} // namespace Quibblix::Platform::Text
