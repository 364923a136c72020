#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

namespace Quibblix::Platform::Text {

// Type size of a span: a percentage of the text's own size, or a size in pixels.
struct RichTextSize {
    enum class Units { Percent, Pixels };
    Units Unit = Units::Percent;
    double Value = 100;

    bool operator==(const RichTextSize&) const = default;
};

// A run of characters drawn alike.
struct RichTextSpan {
    QString Text;
    std::optional<quint32> Argb; // absent: the colour the text is drawn in
    RichTextSize Size;
    bool Strike = false;

    bool operator==(const RichTextSpan&) const = default;
};

// The spans of a line from one horizontal position on. PosPercent is in percent of the text
// box's width; the first segment of a line that has no position tag has none.
struct RichTextSegment {
    std::optional<double> PosPercent;
    QList<RichTextSpan> Spans;

    bool operator==(const RichTextSegment&) const = default;
};

struct RichTextLine {
    QList<RichTextSegment> Segments;

    bool operator==(const RichTextLine&) const = default;
};

// Reads the tag dialect of the game's texts:
//   <#RRGGBB> and <#RRGGBBAA> ... </color>   colour, nested; </color> returns to the one before
//   <size=80%> and <size=70> ... </size>     type size relative to the text's size, or in pixels
//   <pos=12.5%>                              the following text starts at that share of the width
//   <s> ... </s>                             struck through
//   "\n"                                     line break
// Colours, sizes and strike-through carry over line breaks, and a closing tag with nothing open
// is dropped. Anything else between "<" and ">" is not a tag and stays in the text as written.
// Every input gives at least one line; empty spans are left out.
QList<RichTextLine> ParseRichText(QStringView markup);

} // namespace Quibblix::Platform::Text
