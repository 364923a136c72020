/*
 * Runs the operator's commands against the database in a data folder: posting a news item and
 * listing the words players sent. Each command checks its arguments first and returns 2 with a
 * message when it refuses them, so a refused command opens no database. Only then does it build a
 * store that lives for that one call, and it returns 0 when done.
 */
#include "server/economy/EconomyAdmin.h"

#include "server/store/SqliteEconomyStore.h"
#include "server/store/SqliteUserStore.h"

#include <QDir>
#include <memory>
#include <algorithm>
#include <ostream>

namespace Quibblix::Server::Economy {

namespace {

constexpr qsizetype MAX_SPRITE_NAME = 64;

// The economy's store over the data folder's database, made for one command.
struct FolderStore {
    // The comma expression makes the folder before the database is opened in it. Members are built
    // in declaration order, so database must stay declared before users, and users before economy.
    explicit FolderStore(const QString& dataFolder)
        : database((QDir().mkpath(dataFolder), Store::Database::Open(Store::Database::FilePathIn(dataFolder)))),
          users(*database), economy(*database, users)
    {
    }
    std::unique_ptr<Store::Database> database;
    Store::SqliteUserStore users;
    Store::SqliteEconomyStore economy;
};

} // namespace

bool IsNewsTextAcceptable(const QString& text)
{
    return !text.trimmed().isEmpty() && text.size() <= MAX_NEWS_TEXT;
}

bool IsSpriteNameAcceptable(const QString& spriteName)
{
    // An empty name passes, since all_of holds for no characters. The limit of 128 keeps out
    // letters and digits beyond ASCII, which isLetterOrNumber alone would accept.
    return spriteName.size() <= MAX_SPRITE_NAME && std::all_of(spriteName.begin(), spriteName.end(), [](QChar c) {
               return (c.isLetterOrNumber() && c.unicode() < 128) || c == u'_';
           });
}

int PostNews(const QString& dataFolder, const QString& spriteName, const QString& text, std::ostream& out,
             const QDateTime& nowUtc)
{
    if (!IsNewsTextAcceptable(text)) {
        out << "the news text is empty or longer than " << MAX_NEWS_TEXT << " characters\n";
        return 2;
    }
    if (!IsSpriteNameAcceptable(spriteName)) {
        out << "the picture name may hold only letters, digits and '_'\n";
        return 2;
    }
    FolderStore store(dataFolder);
    const qint64 id = store.economy.PostNews({0, nowUtc, spriteName, text});
    out << "news " << id << " posted\n";
    return 0;
}

int ListUnknownWords(const QString& dataFolder, const QString& languageIsoCode, std::ostream& out)
{
    const auto language = Common::ParseLanguageIsoCode(languageIsoCode);
    if (!language) {
        out << "the language is one of HU, EN, DE, ES\n";
        return 2;
    }
    FolderStore store(dataFolder);
    for (const Store::UnknownWordForReview& word : store.economy.UnknownWordsOf(*language))
        out << word.Entry.Word.toStdString() << '\t' << (word.Entry.IsReport ? "report" : "proposal") << '\t'
            << word.PlayerCount << '\n';
    return 0;
}

} // namespace Quibblix::Server::Economy
