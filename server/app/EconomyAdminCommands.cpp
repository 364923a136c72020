/*
 * Describes the subcommands that post news and list unknown words, each with a function that
 * declares its options and one that runs it. The values travel between the two through a shared
 * object: parsing fills it, and the run function converts it to QString and hands it to the
 * Economy namespace along with the data folder and the standard output.
 */
#include "server/app/EconomyAdminCommands.h"

#include "server/economy/EconomyAdmin.h"

#include <CLI/CLI.hpp>
#include <QDateTime>
#include <iostream>
#include <memory>

namespace Quibblix::Server {

namespace {

struct NewsArguments {
    std::string Text;
    std::string Sprite;
};

QString FolderOf(const ServerOptions& options) { return QString::fromStdString(options.DataFolder.string()); }

} // namespace

std::vector<AdminCommand> EconomyAdminCommands()
{
    // Held by shared pointers because the options refer to these strings until parsing is over,
    // long after this function's own variables are gone.
    auto news = std::make_shared<NewsArguments>();
    auto language = std::make_shared<std::string>();
    return {
        AdminCommand{"post-news", "Posts a news item that every player finds unread at the next profile.",
                     [news](CLI::App& command) {
                         command.add_option("--text", news->Text, "the text; \\n starts a new line")->required();
                         // Optional: left out, PostNews receives an empty sprite name.
                         command.add_option("--sprite", news->Sprite, "the name of the picture shown with it");
                     },
                     [news](const ServerOptions& options, const Config&) {
                         return Economy::PostNews(FolderOf(options), QString::fromStdString(news->Sprite),
                                                  QString::fromStdString(news->Text), std::cout,
                                                  QDateTime::currentDateTimeUtc());
                     }},
        AdminCommand{"unknown-words", "Lists the words players proposed or reported in a language, for review.",
                     [language](CLI::App& command) {
                         // The option is bound to the string inside the shared pointer, not to a
                         // copy, so the run function below sees the parsed value.
                         command.add_option("--language", *language, "HU, EN, DE or ES")->required();
                     },
                     [language](const ServerOptions& options, const Config&) {
                         return Economy::ListUnknownWords(FolderOf(options), QString::fromStdString(*language),
                                                          std::cout);
                     }},
    };
}

} // namespace Quibblix::Server
