#pragma once

#include <filesystem>
#include <functional>
#include <variant>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace Quibblix::Server {

class Config;

// quibblix-server --data DIR [--listen ADDR:PORT] [--cert FILE --key FILE] [--config FILE] [command]
struct ServerOptions {
    std::filesystem::path DataFolder;
    std::string Listen = "127.0.0.1:7000";
    std::filesystem::path CertificateFile;
    std::filesystem::path KeyFile;
    std::filesystem::path ConfigFile;
};

// An operator's command, run instead of serving: quibblix-server --data DIR <Name> [its options].
// The command keeps its option values in what its two functions share (a shared_ptr they capture).
struct AdminCommand {
    std::string Name;
    std::string Description;
    std::function<void(CLI::App& command)> AddOptions;
    // Runs once the command line is read; the process exits with its result.
    std::function<int(const ServerOptions& options, const Config& config)> Run;
};

struct CommandLine {
    ServerOptions Options;
    // The admin command chosen, or none to serve.
    const AdminCommand* Command = nullptr;
};

// Reads the command line; an exit code instead when it asked for --help or was wrong (the text
// is printed already).
std::variant<CommandLine, int> ParseCommandLine(int argc, const char* const* argv,
                                                const std::vector<AdminCommand>& commands);

} // namespace Quibblix::Server
