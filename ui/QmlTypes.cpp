/*
 * Registers the types behind the import "Quibblix.Ui 1.0", so it must run before the first view
 * with that import is loaded.
 */
#include "ui/QmlTypes.h"

#include "ui/FPSController.h"
#include "ui/FPSVoter.h"

#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace Quibblix::Ui {

void RegisterQmlTypes()
{
    qmlRegisterType<FPSVoter>("Quibblix.Ui", 1, 0, "FPSVoter");
    qmlRegisterUncreatableType<FPSController>("Quibblix.Ui", 1, 0, "FPSController", u"The governor is made once by the application"_s);
}

} // namespace Quibblix::Ui
