#include "common/VersionText.h"

#include <QList>

namespace Quibblix::Common {

namespace {

// One part between dots: its leading digits as a number, then the rest as text ("0-beta").
int ComparePart(QStringView a, QStringView b)
{
    const auto digits = [](QStringView part) {
        qsizetype n = 0;
        while (n < part.size() && part[n].isDigit() && part[n].unicode() < 128)
            ++n;
        return n;
    };
    const qsizetype aDigits = digits(a);
    const qsizetype bDigits = digits(b);
    // Compared as digit strings without their leading zeros, so any length of number compares
    // by value without overflowing.
    QStringView aNumber = a.first(aDigits);
    QStringView bNumber = b.first(bDigits);
    while (!aNumber.isEmpty() && aNumber.front() == u'0')
        aNumber = aNumber.sliced(1);
    while (!bNumber.isEmpty() && bNumber.front() == u'0')
        bNumber = bNumber.sliced(1);
    if (aNumber.size() != bNumber.size())
        return aNumber.size() < bNumber.size() ? -1 : 1;
    if (const int byValue = aNumber.compare(bNumber); byValue != 0)
        return byValue;
    return a.sliced(aDigits).compare(b.sliced(bDigits));
}

} // namespace

int VersionText::Compare(QStringView a, QStringView b)
{
    const QList<QStringView> aParts = a.trimmed().split(u'.');
    const QList<QStringView> bParts = b.trimmed().split(u'.');
    for (qsizetype i = 0; i < std::max(aParts.size(), bParts.size()); ++i) {
        const QStringView aPart = i < aParts.size() ? aParts[i] : QStringView(u"0");
        const QStringView bPart = i < bParts.size() ? bParts[i] : QStringView(u"0");
        if (const int order = ComparePart(aPart, bPart); order != 0)
            return order < 0 ? -1 : 1;
    }
    return 0;
}

bool VersionText::IsOlder(QStringView a, QStringView b)
{
    return !b.trimmed().isEmpty() && Compare(a, b) < 0;
}

} // namespace Quibblix::Common
