/*
 * Offers a fixed set of translated texts to QML, one property for each. A property hands out a
 * pointer to a member of the object, and CONSTANT promises only that this pointer stays the same,
 * not that the text behind it does. The constructor fills the members, so the getters have nothing
 * to create or check.
 */
#pragma once

#include "i18n/TranslatedText.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Quibblix::GameScreen {

// The words a screen reader says about the game screen's parts that show no text of their own,
// or whose state is drawn rather than written: a hinted or extra tile, the clock's warning.
class ScreenReaderTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game screen")
    Q_PROPERTY(Quibblix::I18n::TranslatedText* Hinted READ Hinted CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* ExtraLetter READ ExtraLetter CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* Multiplier READ Multiplier CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* TimeLeft READ TimeLeft CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* LittleTimeLeft READ LittleTimeLeft CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* CurrentWord READ CurrentWord CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* ScoreBoard READ ScoreBoard CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* ScoreBoardMode READ ScoreBoardMode CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* DeleteLetter READ DeleteLetter CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* Back READ Back CONSTANT)
    Q_PROPERTY(Quibblix::I18n::TranslatedText* Help READ Help CONSTANT)

public:
    // All texts have their names and translations when this returns.
    explicit ScreenReaderTexts(QObject* parent = nullptr);

    // The pointer is never null and is valid as long as this object lives. The object keeps
    // ownership, so a caller must not delete the text.
    I18n::TranslatedText* Hinted() { return &hinted; }
    I18n::TranslatedText* ExtraLetter() { return &extraLetter; }
    I18n::TranslatedText* Multiplier() { return &multiplier; }
    I18n::TranslatedText* TimeLeft() { return &timeLeft; }
    I18n::TranslatedText* LittleTimeLeft() { return &littleTimeLeft; }
    I18n::TranslatedText* CurrentWord() { return &currentWord; }
    I18n::TranslatedText* ScoreBoard() { return &scoreBoard; }
    I18n::TranslatedText* ScoreBoardMode() { return &scoreBoardMode; }
    I18n::TranslatedText* DeleteLetter() { return &deleteLetter; }
    I18n::TranslatedText* Back() { return &back; }
    I18n::TranslatedText* Help() { return &help; }

private:
    // Held by value although they also get this object as their parent. Members are destroyed
    // before the QObject base, and each then leaves its parent's list of children, so the base
    // does not delete them a second time.
    I18n::TranslatedText hinted;
    I18n::TranslatedText extraLetter;
    I18n::TranslatedText multiplier;
    I18n::TranslatedText timeLeft;
    I18n::TranslatedText littleTimeLeft;
    I18n::TranslatedText currentWord;
    I18n::TranslatedText scoreBoard;
    I18n::TranslatedText scoreBoardMode;
    I18n::TranslatedText deleteLetter;
    I18n::TranslatedText back;
    I18n::TranslatedText help;
};

} // namespace Quibblix::GameScreen
