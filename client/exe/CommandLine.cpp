/*
 * Turns the arguments into a CommandLine for the caller to act on. Each check returns at the first
 * failure, so Error and Server are never both filled. Without --server both stay empty, which
 * means an ordinary run.
 */
#include "client/exe/CommandLine.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace Quibblix::Client {

CommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(u"The anagram word game."_s);
    parser.addHelpOption();
    const QCommandLineOption server(u"server"_s, u"Play on the game server at <https address> for this run."_s,
                                    u"https address"_s);
    const QCommandLineOption pin(u"server-pin"_s, u"Accept exactly the server certificate with this SHA-1 thumbprint."_s,
                                 u"thumbprint"_s);
    parser.addOption(server);
    parser.addOption(pin);
    CommandLine line;
    // parse, unlike process, leaves printing and exiting to the caller, for a wrong option as for
    // --help.
    if (!parser.parse(arguments)) {
        line.Error = parser.errorText();
        return line;
    }
    if (parser.isSet(u"help"_s)) {
        line.Error = parser.helpText();
        return line;
    }
    if (parser.isSet(pin) && !parser.isSet(server)) {
        line.Error = u"--server-pin needs --server"_s;
        return line;
    }
    if (!parser.isSet(server))
        return line;
    QString address = parser.value(server);
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"https"_s || url.host().isEmpty()) {
        line.Error = u"--server takes an https:// address, not %1"_s.arg(address);
        return line;
    }
    if (!address.endsWith(u'/'))
        address += u'/';
    // Takes the form with colons too: "ab:cd:..." shrinks from 59 characters to the 40 digits
    // "ABCD...".
    const QString thumbprint = parser.value(pin).remove(u':').toUpper();
    static const QRegularExpression hex40(u"^[0-9A-F]{40}$"_s);
    // Without a pin the thumbprint goes on empty; a pin that is given but empty is refused.
    if (parser.isSet(pin) && !hex40.match(thumbprint).hasMatch()) {
        line.Error = u"--server-pin takes 40 hexadecimal digits"_s;
        return line;
    }
    line.Server = Root::ProgramGlobal::ServerForRun{address, thumbprint};
    return line;
}

} // namespace Quibblix::Client
