#pragma once

#include "common/Languages.h"
#include "i18n/TransKeys.h"
#include "i18n/TransTables.h"

#include <QString>
#include <QStringView>
#include <array>
#include <atomic>

class QObject;

namespace Quibblix::I18n {

class CurrentLanguageNotifier;

// Every text composed in code: Get(Trans::Game::WordTooShort) in the current language. The tables
// are built in and filled on first use; switching the language changes only CurrentLanguage, so
// callers fetch their texts again after a switch.
class Trans : public TransKeys {
public:
    using Languages = Common::Languages;

    static constexpr QStringView MISSING = TransTables::MISSING;
    static constexpr std::array<Languages, Common::LANGUAGE_COUNT> AllLanguages = {
        Languages::Magyar, Languages::English, Languages::Deutsch, Languages::Espanol};

    static Languages CurrentLanguage() { return currentLanguage.load(std::memory_order_relaxed); }
    // Set together with the session's language.
    static void SetCurrentLanguage(Languages language);
    static CurrentLanguageNotifier& Notifier();

    // Raises "ERROR-2069" for a key without a text.
    static QString Get(TransKey key) { return TransTables::Filled().Get(key, CurrentLanguage()); }
    static QString GetArrayItem(ArrayType type, int index)
    {
        return TransTables::Filled().GetArrayItem(type, index, CurrentLanguage());
    }
    static QString GetOrdinal(int number) { return TransTables::Filled().GetOrdinal(number, CurrentLanguage()); }

    // Refreshes every visible translatable element in the tree of root (root included), in tree
    // order. The subtree of an object whose "visible" property is false is skipped: its elements
    // refresh themselves when they are shown.
    static void RefreshTranslatedTextsUnder(QObject* root);

private:
    static inline std::atomic<Languages> currentLanguage{Languages::Magyar};
};

} // namespace Quibblix::I18n
