/*
 * Tests how the words found by a party's users are packed into two texts and unpacked again. The
 * constructor that takes a party puts the distinct words into one sorted text and writes, for each
 * user, the name followed by indices into that text; UserFoundWords() reverses this. Names and
 * indices share one comma-separated text, so a number belongs to the last name before it, and a
 * name that reads as a number cannot be told from an index.
 */
#include "common/Error.h"
#include "net/wire/AllFoundWordsResponse.h"
#include "net/wire/WireCodec.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace Quibblix::Common;
using namespace Quibblix::Common::Responses;
using namespace Qt::StringLiterals;

namespace {

const QDateTime NOW(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);

Party PartyOf(const QList<std::pair<QString, QStringList>>& users)
{
    Party party(Languages::English, true, IntRange(500, 3000), 3, 60, 0, 8, 10, false, nullptr, NOW, nullptr);
    for (const auto& [name, words] : users) {
        auto& user = *party.UserList.emplace_back(
            std::make_unique<Party::User>(party, name, UserSymbolInfo::CreateDefault(), 1200, 1, false, NOW));
        // The words are assigned directly, so a test may use repeats and texts as it likes.
        user.FoundWords = words;
    }
    return party;
}

// Fills both texts by hand, past the packing constructor, so the decoder can be given input that
// packing would not produce.
AllFoundWordsResponse Texts(QString words, QString indices)
{
    AllFoundWordsResponse response;
    response.allWordsConcatenated = std::move(words);
    response.wordIndicesConcatenated = std::move(indices);
    return response;
}

// A null result means that nothing was raised, which is why callers test isNull().
QString ErrorOf(const AllFoundWordsResponse& response)
{
    try {
        response.UserFoundWords();
    } catch (const Error& error) {
        return error.Message();
    }
    return QString();
}

TEST(AllFoundWordsResponse, WordsAreSortedByLengthThenAlphabeticallyAndUsersPointIntoThem)
{
    // The alphabetical order is expected by English rules, so the locale is fixed instead of taken
    // from the machine.
    QLocale::setDefault(QLocale(QLocale::English));
    const AllFoundWordsResponse all(PartyOf({{u"anna"_s, {u"ABC"_s, u"AB"_s}}, {u"bob"_s, {u"AB"_s, u"XYZW"_s}}}));
    EXPECT_EQ(all.ErrorCode, ErrorCodes::OK);
    EXPECT_EQ(all.allWordsConcatenated, u"AB,ABC,XYZW"_s);
    // AB is 0, ABC is 1 and XYZW is 2. The indices keep the order in which each user's words were
    // listed, and AB is stored once for both users.
    EXPECT_EQ(all.wordIndicesConcatenated, u"anna,1,0,bob,0,2"_s);
    const QMap<QString, QStringList> expected{{u"anna"_s, {u"ABC"_s, u"AB"_s}}, {u"bob"_s, {u"AB"_s, u"XYZW"_s}}};
    EXPECT_EQ(all.UserFoundWords(), expected);
}

TEST(AllFoundWordsResponse, RepeatsDecorationsAndCaseAreKeptApart)
{
    QLocale::setDefault(QLocale(QLocale::English));
    const AllFoundWordsResponse all(
        PartyOf({{u"cy"_s, {u"TEN"_s, u"TEN"_s, u"TEn2"_s, u"ÉG"_s}}, {u"dee"_s, {}}, {u"eve"_s, {u"EG"_s}}}));
    EXPECT_EQ(all.allWordsConcatenated, u"EG,ÉG,TEN,TEn2"_s);
    // With EG 0, ÉG 1, TEN 2 and TEn2 3, cy's repeated TEN gives 2 twice; dee has no words and is
    // written as a bare name.
    EXPECT_EQ(all.wordIndicesConcatenated, u"cy,2,2,3,1,dee,eve,0"_s);
    EXPECT_EQ(all.UserFoundWords().value(u"cy"_s), (QStringList{u"TEN"_s, u"TEN"_s, u"TEn2"_s, u"ÉG"_s}));
    EXPECT_EQ(all.UserFoundWords().value(u"dee"_s), QStringList());
    // value() also gives an empty list for a missing key, so only contains() proves that dee was
    // read.
    EXPECT_TRUE(all.UserFoundWords().contains(u"dee"_s));
}

TEST(AllFoundWordsResponse, PartyWithoutUsersOrWords)
{
    const AllFoundWordsResponse none(PartyOf({}));
    EXPECT_EQ(none.allWordsConcatenated, u""_s);
    EXPECT_EQ(none.wordIndicesConcatenated, u""_s);
    EXPECT_TRUE(none.UserFoundWords().isEmpty());
    const AllFoundWordsResponse idle(PartyOf({{u"anna"_s, {}}}));
    EXPECT_EQ(idle.wordIndicesConcatenated, u"anna"_s);
    EXPECT_EQ(idle.UserFoundWords().value(u"anna"_s), QStringList());
}

// A null text equals an empty one, so only the body shows whether "" or null went out.
TEST(AllFoundWordsResponse, NoWordsAreWrittenAsEmptyTextsNotNull)
{
    using Quibblix::Wire::Encode;
    EXPECT_EQ(Encode(AllFoundWordsResponse(PartyOf({}))), QByteArray(R"({"E":0,"W":"","U":""})"));
    EXPECT_EQ(Encode(AllFoundWordsResponse(PartyOf({{u"anna"_s, {}}}))), QByteArray(R"({"E":0,"W":"","U":"anna"})"));
}

TEST(AllFoundWordsResponse, NumericUserNamesCannotBeEncoded)
{
    // Blanks and a sign do not save a name: each of these parses as a 32-bit integer.
    for (const QString& name : {u"42"_s, u"-7"_s, u" +3 "_s, u"2147483647"_s}) {
        try {
            AllFoundWordsResponse all(PartyOf({{name, {u"AB"_s}}}));
            ADD_FAILURE() << name.toStdString();
        } catch (const Error& error) {
            EXPECT_EQ(error.Message(), u"ERROR-8847"_s);
        }
    }
    // One above the 32-bit maximum, an exponent and a hexadecimal form do not count as integers,
    // so they remain usable names.
    EXPECT_NO_THROW(AllFoundWordsResponse(PartyOf({{u"2147483648"_s, {}}, {u"1e3"_s, {}}, {u"0x1"_s, {}}})));
}

TEST(AllFoundWordsResponse, DecodingKeepsRepeatsAndReadsBlanksAndSigns)
{
    EXPECT_EQ(Texts(u"AB,ABC"_s, u"anna,1,1"_s).UserFoundWords().value(u"anna"_s), (QStringList{u"ABC"_s, u"ABC"_s}));
    EXPECT_EQ(Texts(u"AB,ABC"_s, u"anna, +1 ,0"_s).UserFoundWords().value(u"anna"_s), (QStringList{u"ABC"_s, u"AB"_s}));
}

TEST(AllFoundWordsResponse, BadIndexTextsRaise)
{
    // An index before any name has no user to go to, and an empty name is refused with the same
    // error.
    EXPECT_EQ(ErrorOf(Texts(u"AB"_s, u"0,anna"_s)), u"ERROR-8559"_s);
    EXPECT_EQ(ErrorOf(Texts(u"AB"_s, u",0"_s)), u"ERROR-8559"_s);
    // With a single word only index 0 exists, so 1 and -1 are out of range; the last text names
    // anna twice.
    for (const QString& indices : {u"anna,1"_s, u"anna,-1"_s, u"anna,0,bob,0,anna"_s})
        EXPECT_FALSE(ErrorOf(Texts(u"AB"_s, indices)).isNull()) << indices.toStdString();
    EXPECT_FALSE(ErrorOf(Texts(u""_s, u"anna,0"_s)).isNull());
}

} // namespace
