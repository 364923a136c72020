/*
 * Changes a registered user's symbol, name, address and password through the account service, then
 * reads the database, the fake party engine or a fresh login to see what took effect. The set-up
 * registers Anna, whose id and session the updates use, and Bela, whose name and address serve as
 * taken ones. Requests come from two builders, one for a symbol alone and one for account data
 * with the old password.
 */
#include "AccountsTestSupport.h"

namespace Quibblix::Server::Test {
namespace {

using Common::UserSymbolInfo;
using Common::Requests::UpdateUserRequest;
using Common::Responses::ErrorCodes;

class AccountChangesTest : public AccountsFixture {
protected:
    // The base set-up must run first, since it creates the accounts that Register and Users work
    // on. Bela's registration result is dropped because she needs only to exist.
    void SetUp() override
    {
        AccountsFixture::SetUp();
        session = Register(QStringLiteral("Anna"), QStringLiteral("anna@example.org")).SessionID;
        Register(QStringLiteral("Bela"), QStringLiteral("bela@example.org"));
        anna = *Users().FindByName(QStringLiteral("Anna"));
    }

    ErrorCodes Update(const UpdateUserRequest& request)
    {
        return accounts->Changes().UpdateUser(anna, session, request).ErrorCode;
    }

    // Leaves the name, address and both passwords empty. The false says that the empty address
    // does not mean the stored one should be cleared.
    static UpdateUserRequest SymbolOnly(const QString& data)
    {
        return UpdateUserRequest({}, {}, false, UserSymbolInfo(data), {}, {});
    }

    // An empty address here sets the flag that clears the stored one. Without a new password the
    // request keeps the current one.
    UpdateUserRequest Account(const QString& name, const QString& email, const QString& oldPassword,
                              const QString& newPassword = {}) const
    {
        return UpdateUserRequest(name, email, email.isEmpty(), std::nullopt, oldPassword, newPassword);
    }

    QString session;
    UserId anna = 0;
};

TEST_F(AccountChangesTest, ASymbolAloneChangesWithoutAPasswordAndOnlyToAChoosableSymbol)
{
    const QString chosen = UserSymbolInfo(QChar(321), 1, 0, 0.5f).ToString();
    EXPECT_EQ(Update(SymbolOnly(chosen)), ErrorCodes::OK);
    EXPECT_EQ(Users().Read(anna)->SymbolData, chosen);
    EXPECT_EQ(parties.SymbolsTold, (QList<std::pair<UserId, QString>>{{anna, chosen}})) << "for the party the player is in";

    // Two symbols a user may not choose, followed by malformed data texts and an empty one. Each
    // must be refused before anything is stored or announced.
    const QString bad[] = {
        UserSymbolInfo(QChar(UserSymbolInfo::KELVOR_CHAR), 1, 1, 1).ToString(),
        UserSymbolInfo(QChar(UserSymbolInfo::DEFAULT_SYMBOL_CHAR), 1, 1, 1).ToString(),
        QStringLiteral("A__0"),
        QString(QChar(200)) + QStringLiteral("**_"),
        QString(QChar(200)) + QStringLiteral("___0"),
        QString(QChar(200)) + QStringLiteral("__"),
        QString(),
    };
    for (const QString& data : bad)
        EXPECT_EQ(Update(SymbolOnly(data)), ErrorCodes::InvalidOperation) << data.size();
    EXPECT_EQ(Users().Read(anna)->SymbolData, chosen);
    // The single entry is from the accepted change at the start of the test.
    EXPECT_EQ(parties.SymbolsTold.size(), 1) << "a refused symbol reaches no party";
}

TEST_F(AccountChangesTest, AccountChangesNeedTheOldPasswordAndARefusalChangesNothing)
{
    struct Case {
        const char* What;
        UpdateUserRequest Request;
        ErrorCodes Expected;
    };
    const QString email = QStringLiteral("anna@example.org");
    // Each row asks for a rename along with one thing that must stop it, so a half-applied update
    // would show in the record. The taken name and address are written in another letter case than
    // Bela registered them, which must not get them through. The last row adds a valid symbol,
    // which has to be held back with the rest.
    const Case cases[] = {
        {"no old password", Account(QStringLiteral("Annie"), email, {}), ErrorCodes::OldPasswordWrong},
        {"a wrong one", Account(QStringLiteral("Annie"), email, QStringLiteral("Wrong pass 1")),
         ErrorCodes::OldPasswordWrong},
        {"a taken name", Account(QStringLiteral("BELA"), email, STRONG_PASSWORD), ErrorCodes::UserNameAlreadyRegistered},
        {"a bad name", Account(QStringLiteral("An"), email, STRONG_PASSWORD), ErrorCodes::UserNameBad},
        {"a bad address", Account(QStringLiteral("Annie"), QStringLiteral("anna@"), STRONG_PASSWORD),
         ErrorCodes::EmailBad},
        {"a taken address", Account(QStringLiteral("Annie"), QStringLiteral("Bela@example.org"), STRONG_PASSWORD),
         ErrorCodes::EmailBad},
        {"a weak new password", Account(QStringLiteral("Annie"), email, STRONG_PASSWORD, QStringLiteral("abc1")),
         ErrorCodes::PasswordNotStrongEnough},
        {"a symbol beside a bad password",
         UpdateUserRequest(QStringLiteral("Annie"), email, false, UserSymbolInfo(QChar(250), 0, 0, 0), {}, {}),
         ErrorCodes::OldPasswordWrong},
    };
    // One snapshot serves all rows, because no refusal may alter the account. A change that
    // slipped through would fail its own row and the later ones too.
    const auto before = Users().Read(anna);
    for (const Case& c : cases) {
        EXPECT_EQ(Update(c.Request), c.Expected) << c.What;
        const auto after = Users().Read(anna);
        EXPECT_EQ(after->UserName, before->UserName) << c.What;
        EXPECT_EQ(after->Email, before->Email) << c.What;
        EXPECT_EQ(after->SymbolData, before->SymbolData) << c.What;
    }
    // The record comparison does not cover the password, so a login shows that the refused new one
    // did not replace it.
    EXPECT_EQ(LogIn(QStringLiteral("Anna"), STRONG_PASSWORD).ErrorCode, ErrorCodes::OK);
}

TEST_F(AccountChangesTest, NameAndAddressChangeTogetherAnEmptyNewPasswordKeepsTheOldOne)
{
    // The spaces around the address are dropped before it is stored, as the check below shows.
    EXPECT_EQ(Update(Account(QStringLiteral("Annie"), QStringLiteral(" annie@example.org "), STRONG_PASSWORD)),
              ErrorCodes::OK);
    auto record = Users().Read(anna);
    EXPECT_EQ(record->UserName, QStringLiteral("Annie"));
    EXPECT_EQ(record->Email, QStringLiteral("annie@example.org"));
    EXPECT_EQ(LogIn(QStringLiteral("Annie"), STRONG_PASSWORD).ErrorCode, ErrorCodes::OK);

    EXPECT_EQ(Update(Account(QStringLiteral("Annie"), {}, STRONG_PASSWORD)), ErrorCodes::OK) << "clear the address";
    EXPECT_EQ(Users().Read(anna)->Email, QString());
    // The name lookup ignores letter case and so finds Anna's own account, which must not count as
    // a clash.
    EXPECT_EQ(Update(Account(QStringLiteral("ANNIE"), {}, STRONG_PASSWORD)), ErrorCodes::OK)
        << "a change of letter case is the user's own name";
    EXPECT_EQ(Users().Read(anna)->UserName, QStringLiteral("ANNIE"));
}

TEST_F(AccountChangesTest, NoRenameWhileInAPartyButOtherChangesGoOn)
{
    // Puts the player in a party as far as the account code can tell, since it asks this fake.
    parties.InParty.insert(anna);
    EXPECT_EQ(Update(Account(QStringLiteral("Annie"), QStringLiteral("anna@example.org"), STRONG_PASSWORD)),
              ErrorCodes::InvalidOperation);
    EXPECT_EQ(Users().Read(anna)->UserName, QStringLiteral("Anna"));
    // Sends the unchanged name, which is not a rename, so the new address is accepted even during
    // a party.
    EXPECT_EQ(Update(Account(QStringLiteral("Anna"), QStringLiteral("new@example.org"), STRONG_PASSWORD)),
              ErrorCodes::OK);
    EXPECT_EQ(Users().Read(anna)->Email, QStringLiteral("new@example.org"));
}

} // namespace
} // namespace Quibblix::Server::Test
