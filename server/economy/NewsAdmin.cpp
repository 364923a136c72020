/*
 * Checks a news item, stores it in the database under the data folder and reports the outcome as
 * text and a number: 0 when posted, 2 when refused. Both checks run before the folder is made or
 * the database opened, so a refused item leaves nothing on disk.
 */
#include "server/economy/NewsAdmin.h"

#include "server/store/SqliteEconomyStore.h"
#include "server/store/SqliteUserStore.h"

#include <QDir>
#include <algorithm>
#include <ostream>

namespace Quibblix::Server::Economy {

namespace {

constexpr qsizetype MAX_SPRITE_NAME = 64;

} // namespace

bool IsNewsTextAcceptable(const QString& text)
{
    return !text.trimmed().isEmpty() && text.size() <= MAX_NEWS_TEXT;
}

bool IsSpriteNameAcceptable(const QString& spriteName)
{
    // The bound of 128 narrows Qt's Unicode letters and digits to ASCII. An empty name passes.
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
    QDir().mkpath(dataFolder);
    const auto database = Store::Database::Open(Store::Database::FilePathIn(dataFolder));
    // The stores are declared after the database they work on, so they are destroyed before it.
    Store::SqliteUserStore users(*database);
    Store::SqliteEconomyStore economy(*database, users);
    const qint64 id = economy.PostNews({0, nowUtc, spriteName, text});
    out << "news " << id << " posted\n";
    return 0;
}

} // namespace Quibblix::Server::Economy
