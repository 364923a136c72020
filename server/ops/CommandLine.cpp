/*
 * Declares the server's options and one subcommand per admin command, then parses argv into a
 * CommandLine or an exit code. The option bindings write straight into the local result, so it is
 * complete once the parse succeeds.
 */
#include "server/ops/CommandLine.h"

#include <CLI/CLI.hpp>

namespace Quibblix::Server {

std::variant<CommandLine, int> ParseCommandLine(int argc, const char* const* argv,
                                                const std::vector<AdminCommand>& commands)
{
    CommandLine parsed;
    ServerOptions& options = parsed.Options;
    CLI::App app("The Quibblix game server: serves the game's endpoints over HTTPS.", "quibblix-server");
    app.add_option("--data", options.DataFolder,
                   "Folder of the server's data: its database, certificate and outbox (made when missing)")
        ->required();
    app.add_option("--listen", options.Listen, "Address and port to serve on; loopback unless told otherwise")
        ->capture_default_str();
    auto* certificate = app.add_option("--cert", options.CertificateFile,
                                       "PEM certificate (chain) to serve with, in place of the data folder's own "
                                       "self-signed one")
                            ->check(CLI::ExistingFile);
    auto* key = app.add_option("--key", options.KeyFile, "PEM private key of --cert")->check(CLI::ExistingFile);
    // Each option needs the other, so a certificate without its key, or a key without its
    // certificate, fails the parse.
    certificate->needs(key);
    key->needs(certificate);
    app.add_option("--config", options.ConfigFile, "TOML config file")->check(CLI::ExistingFile);
    // Options a subcommand doesn't know go up to the main app, so --data may also follow the
    // command's name.
    app.fallthrough();
    app.require_subcommand(0, 1);

    std::vector<std::pair<CLI::App*, const AdminCommand*>> subcommands;
    for (const AdminCommand& command : commands) {
        CLI::App* sub = app.add_subcommand(command.Name, command.Description);
        if (command.AddOptions)
            command.AddOptions(*sub);
        // Points into the caller's vector, which must stay alive and unchanged while the returned
        // CommandLine is in use.
        subcommands.emplace_back(sub, &command);
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help arrives as a ParseError too; exit() prints the text and gives 0 for it, nonzero for
        // errors.
        return app.exit(error);
    }
    for (const auto& [sub, command] : subcommands)
        if (sub->parsed())
            parsed.Command = command;
    return parsed;
}

} // namespace Quibblix::Server
