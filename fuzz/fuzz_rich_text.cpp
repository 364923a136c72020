// Any text must parse into lines, one per line break, whose spans show no more than the text
// holds and are never empty; a crash, a hang or a broken rule is a finding.
#include "platform/text/markup/RichTextMarkup.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using Quibblix::Platform::Text::ParseRichText;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString markup = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto lines = ParseRichText(markup);
    if (lines.size() != markup.count(u'\n') + 1)
        std::abort();
    qsizetype shown = 0;
    for (const auto& line : lines) {
        if (line.Segments.isEmpty())
            std::abort();
        for (const auto& segment : line.Segments)
            for (const auto& span : segment.Spans) {
                if (span.Text.isEmpty())
                    std::abort();
                shown += span.Text.size();
            }
    }
    if (shown > markup.size())
        std::abort();
    return 0;
}
