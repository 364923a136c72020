#pragma once

#include "ui/FPSController.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Quibblix::Ui {

// Asks the governor for its rate for as long as it is shown: a view puts one inside anything
// that animates by itself and binds `shown` to that item's visibility:
//   FPSVoter { fpsVote: FPSVote.Half; shown: spinner.visible }
// It votes with the governor of its engine unless a view gives it another `controller`.
class FPSVoter : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(Quibblix::Ui::FPSController* controller READ Controller WRITE SetController NOTIFY ControllerChanged)
    Q_PROPERTY(Quibblix::Ui::FPSVotes::Vote fpsVote READ GetFpsVote WRITE SetFpsVote NOTIFY FpsVoteChanged)
    Q_PROPERTY(bool shown READ IsShown WRITE SetShown NOTIFY ShownChanged)
public:
    explicit FPSVoter(QObject* parent = nullptr) : QObject(parent) {}
    ~FPSVoter() override;

    FPSVote FpsVote = FPSVote::Max;

    FPSController* Controller() const { return controller; }
    void SetController(FPSController* governor);
    FPSVote GetFpsVote() const { return FpsVote; }
    void SetFpsVote(FPSVote vote);
    bool IsShown() const { return shown; }
    void SetShown(bool on);

    void OnShown();
    void OnHidden();

    void classBegin() override {}
    void componentComplete() override;

    Q_SIGNAL void ControllerChanged();
    Q_SIGNAL void FpsVoteChanged();
    Q_SIGNAL void ShownChanged();

private:
    QPointer<FPSController> controller;
    bool controllerGiven = false;
    bool shown = false;
};

} // namespace Quibblix::Ui
