#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Quibblix::Ui {

// The rates a part that animates can ask the frame-rate governor for; views name them
// `FPSVote.Half`, `FPSVote.Max`.
namespace FPSVotes {
Q_NAMESPACE
QML_NAMED_ELEMENT(FPSVote)

enum class Vote : int { Third = 0, Half = 1, Max = 2 };
Q_ENUM_NS(Vote)

} // namespace FPSVotes

using FPSVote = FPSVotes::Vote;

} // namespace Quibblix::Ui
