#pragma once

#include <QByteArray>
#include <QString>

namespace Quibblix::Server::Accounts {

// Draws the answer of the registration puzzle as a JPEG: thick hand-drawn digits, each turned,
// slanted, sized and coloured at random, on a bent grid, crossed by lines of the digits' own
// colours and sprinkled with specks. A person reads it at a glance; the digits share no template
// a script could match.
class PuzzlePicture {
public:
    static constexpr int WIDTH = 220;
    static constexpr int HEIGHT = 90;

    // The digits of `answer` (four characters 0 to 9).
    static QByteArray Jpeg(const QString& answer);
};

} // namespace Quibblix::Server::Accounts
