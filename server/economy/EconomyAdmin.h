#pragma once

#include <QDateTime>
#include <QString>
#include <iosfwd>

namespace Quibblix::Server::Economy {

// The operator's economy commands on a data folder; each returns the process's exit code and
// writes what it did to `out`.

// Posts one news item that every player finds unread in the profile.
int PostNews(const QString& dataFolder, const QString& spriteName, const QString& text, std::ostream& out,
             const QDateTime& nowUtc);

// A news text: not empty and at most MAX_NEWS_TEXT characters; the sequences backslash-n, -r and -t
// stand for line breaks and tabs on the client.
bool IsNewsTextAcceptable(const QString& text);
// A picture name: empty (the client's "info") or letters, digits and '_' only.
bool IsSpriteNameAcceptable(const QString& spriteName);

inline constexpr qsizetype MAX_NEWS_TEXT = 2000;

// The operator's review of the words players sent in a language (its ISO code, "EN"): one line
// each, the word, "proposal" or "report", and how many players sent it.
int ListUnknownWords(const QString& dataFolder, const QString& languageIsoCode, std::ostream& out);

} // namespace Quibblix::Server::Economy
