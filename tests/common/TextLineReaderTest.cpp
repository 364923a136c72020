/*
 * Checks how text is split into lines at LF, CR and CR LF, also when it is longer than one chunk
 * of the reader. A helper reads a whole string through a text stream, and the last test steps
 * through the reader by hand to see when it reports the end.
 */
#include "common/TextLineReader.h"
#include "support/QStringPrinting.h"

#include <QIODevice>
#include <QStringList>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace Quibblix::Common;
using namespace Qt::StringLiterals;

namespace {

QStringList ReadAll(QString text)
{
    QTextStream stream(&text, QIODevice::ReadOnly);
    TextLineReader reader(stream);
    QStringList lines;
    QString line;
    while (reader.ReadLine(line))
        lines.append(line);
    EXPECT_TRUE(reader.AtEnd());
    return lines;
}

} // namespace

TEST(TextLineReader, SplitsAtCrLfAndCrLfPairs)
{
    struct Case {
        QString text;
        QStringList lines;
    };
    // A line end closes a line and does not open another, so A LF is one line. In A LF CR LF B the
    // CR LF pair is a single end, which gives one empty line and not two.
    const Case cases[] = {
        {u""_s, {}},
        {u"\n"_s, {u""_s}},
        {u"A"_s, {u"A"_s}},
        {u"A\n"_s, {u"A"_s}},
        {u"A\nB"_s, {u"A"_s, u"B"_s}},
        {u"A\rB\r\nC\nD\r"_s, {u"A"_s, u"B"_s, u"C"_s, u"D"_s}},
        {u"A\n\nB\n"_s, {u"A"_s, u""_s, u"B"_s}},
        {u"A\r\rB"_s, {u"A"_s, u""_s, u"B"_s}},
        {u"A\n\r\nB"_s, {u"A"_s, u""_s, u"B"_s}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadAll(c.text), c.lines) << QString(c.text).replace(u'\r', u'R').replace(u'\n', u'N').toStdString();
}

TEST(TextLineReader, LinesAndLineEndsSpanChunks)
{
    // Long lines cross the reader's chunks, and some CR LF pairs are cut between two chunks.
    QStringList expected;
    QString text;
    // The first CR is at offset 16383 and its LF at 16384, one on each side of a multiple of
    // 16384.
    for (int length : {16383, 16384, 16385, 40000, 3, 16381}) {
        expected.append(QString(length, QChar(char16_t(u'a' + expected.size()))));
        text += expected.back() + u"\r\n"_s;
    }
    EXPECT_EQ(ReadAll(text), expected);
}

TEST(TextLineReader, AtEndIsFalseWhileALineFollows)
{
    QString text = u"A\r\nB\r\n"_s;
    QTextStream stream(&text, QIODevice::ReadOnly);
    TextLineReader reader(stream);
    QString line;
    EXPECT_FALSE(reader.AtEnd());
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_FALSE(reader.AtEnd());
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line, u"B"_s);
    EXPECT_TRUE(reader.AtEnd());
    // A failed read also clears the string, which still held B.
    EXPECT_FALSE(reader.ReadLine(line));
    EXPECT_TRUE(line.isEmpty());
}
