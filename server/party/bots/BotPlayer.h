#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <random>

namespace Quibblix::Server::Bots {

// A computer player's plan for each round: which words it finds when, at a human pace, and when it
// presses Continue. Its strength (500..3000) sets how often it finds a word and how long its words
// are: mostly short ones, now and then a long one, rarely every letter of the round.
class BotPlayer {
public:
    BotPlayer(QString name, int strength);

    const QString& Name() const { return name; }

    // subWords: every word the round's letters allow.
    void PlanRound(const QStringList& subWords, qsizetype lettersLength, const QDateTime& roundStart,
                   const QDateTime& roundEnd, std::mt19937& rnd);
    // The planned words whose time has come, in order; they leave the plan.
    QStringList TakeDueWords(const QDateTime& now);

    void PlanContinue(const QDateTime& roundEnded, std::mt19937& rnd);
    // True once, when the planned press is due.
    bool TakeContinueDue(const QDateTime& now);

private:
    struct PlannedWord {
        QDateTime At;
        QString Word;
    };

    QString name;
    // 0 for the weakest bot, 1 for the strongest.
    double skill;
    std::deque<PlannedWord> plan;
    std::optional<QDateTime> continueAt;
};

} // namespace Quibblix::Server::Bots
