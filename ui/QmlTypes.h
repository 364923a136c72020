#pragma once

namespace Quibblix::Ui {

// Makes the frame-rate voter a QML type of the module "Quibblix.Ui" (with the governor as a
// type a view can hold but not create), so that a view votes while an item is shown:
//   FPSVoter { controller: governor; shown: spinner.visible }
void RegisterQmlTypes();

} // namespace Quibblix::Ui
