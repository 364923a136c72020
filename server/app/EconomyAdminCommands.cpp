#include "server/app/EconomyAdminCommands.h"

#include "server/economy/NewsAdmin.h"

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

} // namespace

std::vector<AdminCommand> EconomyAdminCommands()
{
    auto news = std::make_shared<NewsArguments>();
    return {
        AdminCommand{"post-news", "Posts a news item that every player finds unread at the next profile.",
                     [news](CLI::App& command) {
                         command.add_option("--text", news->Text, "the text; \\n starts a new line")->required();
                         command.add_option("--sprite", news->Sprite, "the name of the picture shown with it");
                     },
                     [news](const ServerOptions& options, const Config&) {
                         return Economy::PostNews(QString::fromStdString(options.DataFolder.string()),
                                                  QString::fromStdString(news->Sprite),
                                                  QString::fromStdString(news->Text), std::cout,
                                                  QDateTime::currentDateTimeUtc());
                     }},
    };
}

} // namespace Quibblix::Server
