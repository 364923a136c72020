/*
 * Parses the command line, prepares the configuration and the data folder, then either runs one
 * admin subcommand or serves until stopped.
 */
#include "server/app/AdminCommands.h"
#include "server/app/ServerApp.h"
#include "server/ops/CommandLine.h"
#include "server/ops/Config.h"

#include <exception>
#include <filesystem>
#include <iostream>

using namespace Quibblix::Server;

int main(int argc, char** argv)
{
    const std::vector<AdminCommand> commands = AdminCommands();
    const auto parsed = ParseCommandLine(argc, argv, commands);
    // The parse result is either a ready exit code, which ends the program here, or a command line
    // to carry out.
    if (const int* exitCode = std::get_if<int>(&parsed))
        return *exitCode;
    const CommandLine& commandLine = std::get<CommandLine>(parsed);
    try {
        const ServerOptions& options = commandLine.Options;
        const Config config = options.ConfigFile.empty() ? Config() : Config::Load(options.ConfigFile);
        // Done before the choice below, so admin subcommands also find the folder in place.
        std::filesystem::create_directories(options.DataFolder);
        // The data folder holds the accounts and the certificate's key: its owner's only.
        std::filesystem::permissions(options.DataFolder, std::filesystem::perms::owner_all);
        if (commandLine.Command)
            return commandLine.Command->Run(options, config);
        ServerApp app(options, config);
        return app.Run();
    } catch (const std::exception& failure) {
        // Exceptions from loading, setup, a subcommand or the running server end here as one line
        // and exit code 2.
        std::cerr << "quibblix-server: " << failure.what() << std::endl;
        return 2;
    }
}
