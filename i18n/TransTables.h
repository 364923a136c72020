#pragma once

#include "common/Languages.h"
#include "i18n/TransKeys.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

namespace Quibblix::I18n {

// The three translation tables and their lookups in a given language. Filled once and then only read.
class TransTables {
public:
    using Languages = Common::Languages;
    using Texts = std::array<QString, Common::LANGUAGE_COUNT>;

    static constexpr QStringView MISSING = u"<missing>";

    // The tables of the game, filled on first use.
    static const TransTables& Filled();

    void InitEnumDic();
    void InitArrayDic();
    void InitOrdinalPostfixes();

    // Raises "ERROR-2070" when the key already has its texts.
    void AddToEnumDic(TransKey key, const Texts& texts);
    void AddToArrayDic(TransKeys::ArrayType type, int index, const Texts& texts);
    // One suffix per language, in language order; raises "ERROR-2068" for any other count.
    void AddOrdinalPostFix(int lastDigit, const QStringList& texts);

    // Raises "ERROR-2069" for a key without texts: callers that may meet such keys (achievements
    // the client does not know yet) catch it and fall back.
    QString Get(TransKey key, Languages language) const;
    // "<missing>" for an index outside the array.
    QString GetArrayItem(TransKeys::ArrayType type, int index, Languages language) const;
    // The number followed by its suffix ("21st", "3.", "3.º"); "<missing>" when no suffix fits.
    QString GetOrdinal(int number, Languages language) const;

private:
    using ArrayItems = QMap<int, Texts>;

    ArrayItems& GetOrCreateArray(TransKeys::ArrayType type);
    static QString TextIn(const Texts& texts, Languages language);

    QHash<TransKey, Texts> enumdic;
    QHash<TransKeys::ArrayType, ArrayItems> arraydic;
    std::array<QHash<int, QString>, Common::LANGUAGE_COUNT> ordinalPostFixes;
};

} // namespace Quibblix::I18n
