#pragma once

#include "server/accounts/AccountsModule.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace Quibblix::Server::Test {

// A party engine of the test's making: who is in a party, how many parties each language has.
struct FakeParties final : Accounts::PartyPresence {
    QSet<UserId> InParty;
    qint32 Parties[Common::LANGUAGE_COUNT]{};
    QList<std::pair<UserId, QString>> SymbolsTold;
    bool IsInParty(UserId user) const override { return InParty.contains(user); }
    qint32 PartyOnlineCount(Common::Languages language) const override { return Parties[int(language)]; }
    void SymbolChanged(UserId user, const Common::UserSymbolInfo& symbol) override { SymbolsTold.append({user, symbol.Data}); }
};

// The accounts over a real database in a temporary data folder, with mails going to its outbox,
// on a clock the test moves by hand.
class AccountsFixture : public ::testing::Test {
protected:
    static constexpr const char* ADDRESS = "127.0.0.1";
    static inline const QString STRONG_PASSWORD = QStringLiteral("Correct horse 7");
    static inline const QString CLIENT_VERSION = QStringLiteral("1.2.0");

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        settings.Info.ClientVersionMinimum = QStringLiteral("1.2");
        settings.Info.ClientVersionLatest = QStringLiteral("1.4");
        accounts = std::make_unique<Accounts::AccountsModule>(settings, folder.path());
        accounts->SetPartyPresence(parties);
    }

    Accounts::AccountService& Service() { return accounts->Service(); }
    Store::SqliteUserStore& Users() { return accounts->Users(); }

    // The answer as the player reads it off the picture.
    QString PuzzleAnswer(const char* address = ADDRESS)
    {
        Service().GetIAmNotRobotPuzzle(address, now);
        return accounts->Puzzles().PendingAnswer(address).value_or(QString());
    }

    Common::Requests::RegisterUserRequest Registration(const QString& name, const QString& email = {})
    {
        return {name, STRONG_PASSWORD, email, Common::Languages::English, Common::ClientOSs::Windows, CLIENT_VERSION,
                QString()};
    }

    // Registers through the puzzle, as a player does.
    Common::Responses::LoginResponse Register(const QString& name, const QString& email = {})
    {
        auto request = Registration(name, email);
        request.IAmNotRobotSolution = PuzzleAnswer();
        return Service().RegisterUser(request, ADDRESS, now);
    }

    Common::Responses::LoginResponse LogIn(const QString& name, const QString& password, const QString& token = {})
    {
        return Service().Login({name, password, token, Common::Languages::English, Common::ClientOSs::Android,
                                CLIENT_VERSION},
                               now);
    }

    // The texts of the mails in the outbox, oldest first.
    QStringList Outbox() const
    {
        QDir outbox(QDir(folder.path()).filePath(QStringLiteral("outbox")));
        QStringList mails;
        for (const QString& name : outbox.entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name)) {
            QFile file(outbox.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            mails << QString::fromUtf8(file.readAll());
        }
        return mails;
    }

    QTemporaryDir folder;
    Accounts::AccountsSettings settings;
    FakeParties parties;
    std::unique_ptr<Accounts::AccountsModule> accounts;
    QDateTime now = QDateTime::fromString(QStringLiteral("2026-12-26T10:00:00Z"), Qt::ISODate);
};

} // namespace Quibblix::Server::Test
