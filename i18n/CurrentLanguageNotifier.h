#pragma once

#include <QObject>

namespace Quibblix::I18n {

// Tells views that the interface language changed, so that bindings on translated texts are
// evaluated again; the language itself is held by Trans.
class CurrentLanguageNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(int currentLanguage READ CurrentLanguage NOTIFY currentLanguageChanged)

public:
    using QObject::QObject;

    int CurrentLanguage() const;

Q_SIGNALS:
    void currentLanguageChanged();
};

} // namespace Quibblix::I18n
