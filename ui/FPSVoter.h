#pragma once

#include "ui/FPSController.h"

#include <QObject>
#include <QPointer>

namespace Quibblix::Ui {

// Asks the governor for its rate for as long as it is shown: a view puts one inside anything
// that animates by itself and binds `shown` to that item's visibility.
class FPSVoter : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* controller READ Controller WRITE SetController NOTIFY ControllerChanged)
    Q_PROPERTY(int fpsVote READ FpsVoteValue WRITE SetFpsVoteValue NOTIFY FpsVoteChanged)
    Q_PROPERTY(bool shown READ IsShown WRITE SetShown NOTIFY ShownChanged)
public:
    explicit FPSVoter(QObject* parent = nullptr) : QObject(parent) {}
    ~FPSVoter() override;

    FPSVote FpsVote = FPSVote::Max;

    FPSController* Controller() const { return controller; }
    void SetController(QObject* governor);
    int FpsVoteValue() const { return int(FpsVote); }
    void SetFpsVoteValue(int vote);
    bool IsShown() const { return shown; }
    void SetShown(bool on);

    void OnShown();
    void OnHidden();

    Q_SIGNAL void ControllerChanged();
    Q_SIGNAL void FpsVoteChanged();
    Q_SIGNAL void ShownChanged();

private:
    QPointer<FPSController> controller;
    bool shown = false;
};

} // namespace Quibblix::Ui
