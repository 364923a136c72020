/*
 * Runs the server executable as a child process on a temporary folder and follows it through its
 * standard output. Start launches it and reads until the startup lines give the ports and the
 * certificate thumbprint, which the object then keeps. Command runs separate short-lived processes
 * on the same data folder, whether or not the server is running. Terminate, Kill and Output work
 * on the process that Start made, so they need a Start before them.
 */
#include "server/support/ServerProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <csignal>

namespace Quibblix::Tests {

ServerProcess::ServerProcess(const QString& configToml)
{
    // With no text there is no file, and Start adds --config only when the file exists.
    if (!configToml.isEmpty()) {
        QFile config(folder.filePath(QStringLiteral("server.toml")));
        if (config.open(QIODevice::WriteOnly))
            config.write(configToml.toUtf8());
    }
}

ServerProcess::~ServerProcess()
{
    // The process is null if Start was never called. Killing it here ends the server before the
    // folder member is destroyed and removes its files.
    if (process && process->state() != QProcess::NotRunning)
        Kill();
}

std::filesystem::path ServerProcess::DataFolder() const
{
    return std::filesystem::path(folder.filePath(QStringLiteral("data")).toStdString());
}

std::optional<QString> ServerProcess::Command(const QStringList& arguments, const QString& input) const
{
    QProcess command;
    command.start(QStringLiteral(QUIBBLIX_SERVER_EXE),
                  QStringList{QStringLiteral("--data"), QString::fromStdString(DataFolder().string())} + arguments);
    command.write(input.toUtf8());
    // Gives the command an end of input, so that one reading to the end does not wait until the
    // timeout.
    command.closeWriteChannel();
    if (!command.waitForFinished(10'000) || command.exitStatus() != QProcess::NormalExit || command.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(command.readAllStandardOutput());
}

bool ServerProcess::Start(const QStringList& extraArguments)
{
    process = std::make_unique<QProcess>();
    // Otherwise the last run's startup lines would match at once and pass for those of the new
    // process.
    output.clear();
    // A restart takes the port of the last run, so that clients find the server where it was.
    QStringList arguments{QStringLiteral("--data"), QString::fromStdString(DataFolder().string()),
                          QStringLiteral("--listen"), QStringLiteral("127.0.0.1:%1").arg(port)};
    if (QFile::exists(folder.filePath(QStringLiteral("server.toml"))))
        arguments << QStringLiteral("--config") << folder.filePath(QStringLiteral("server.toml"));
    process->start(QStringLiteral(QUIBBLIX_SERVER_EXE), arguments + extraArguments);
    if (!process->waitForStarted(5000))
        return false;
    // The pattern spans all three lines up to the last newline, so a port number that has only
    // partly arrived does not match.
    static const QRegularExpression listening(QStringLiteral("listening on https://127\\.0\\.0\\.1:(\\d+)\\n"
                                                             "certificate SHA-1 thumbprint: ([0-9A-F]{40})\\n"
                                                             "metrics on http://127\\.0\\.0\\.1:(\\d+)/metrics\\n"));
    const QDeadlineTimer deadline(10'000);
    while (!deadline.hasExpired()) {
        process->waitForReadyRead(100);
        // Output can arrive in pieces, so each is appended and the whole text is matched again.
        output += QString::fromUtf8(process->readAllStandardOutput());
        const auto match = listening.match(output);
        if (match.hasMatch()) {
            port = match.captured(1).toUShort();
            thumbprint = match.captured(2);
            metricsPort = match.captured(3).toUShort();
            return true;
        }
        // Checked after the match, so an early exit ends the wait without using up the ten
        // seconds.
        if (process->state() == QProcess::NotRunning)
            return false;
    }
    return false;
}

int ServerProcess::Terminate()
{
    ::kill(pid_t(process->processId()), SIGTERM);
    if (!process->waitForFinished(15'000) || process->exitStatus() != QProcess::NormalExit)
        return -1;
    // Collects what the server wrote while shutting down, so that Output still returns it.
    output += QString::fromUtf8(process->readAllStandardOutput());
    return process->exitCode();
}

void ServerProcess::Kill()
{
    process->kill();
    // Waits for the process to be gone, since a later Start asks for the same port and data
    // folder.
    process->waitForFinished(5000);
}

bool ServerProcess::AddUser(const QString& name, const QString& password) const
{
    // The password goes in as a line on standard input, not as an argument.
    return Command({QStringLiteral("add-user"), QStringLiteral("--name"), name}, password + QLatin1Char('\n')).has_value();
}

QString ServerProcess::Output()
{
    output += QString::fromUtf8(process->readAllStandardOutput());
    return output;
}

} // namespace Quibblix::Tests
