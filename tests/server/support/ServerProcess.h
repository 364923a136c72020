#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <optional>

namespace Quibblix::Tests {

// The real quibblix-server in a process of its own, on 127.0.0.1 with a port the system chose at
// the first Start and a temporary data folder: every later Start of the same object listens on the
// same port and finds what the last run stored.
class ServerProcess {
public:
    // configToml: the config file's text; empty for none.
    explicit ServerProcess(const QString& configToml = {});
    ~ServerProcess();

    // Starts the server and waits until it listens; false when it did not within a few seconds.
    bool Start(const QStringList& extraArguments = {});
    // SIGTERM, then the exit code (-1 when it did not exit in time or crashed).
    int Terminate();
    // SIGKILL, as a power cut would.
    void Kill();
    // Adds an account through the operator's command, as a server's owner does; also before the
    // first Start. False when the command refused or did not finish in time.
    bool AddUser(const QString& name, const QString& password) const;

    unsigned short Port() const { return port; }
    unsigned short MetricsPort() const { return metricsPort; }
    QString Thumbprint() const { return thumbprint; }
    std::filesystem::path DataFolder() const;
    std::filesystem::path Certificate() const { return DataFolder() / "server.crt"; }
    // One of the server's operator commands on the data folder (add-user, reset-password, ...),
    // fed the input; its standard output, none when it failed or took too long.
    std::optional<QString> Command(const QStringList& arguments, const QString& input = {}) const;
    // What the server wrote to standard output so far (its request log).
    QString Output();

private:
    QTemporaryDir folder;
    std::unique_ptr<QProcess> process;
    QString output;
    unsigned short port = 0;
    unsigned short metricsPort = 0;
    QString thumbprint;
};

} // namespace Quibblix::Tests
