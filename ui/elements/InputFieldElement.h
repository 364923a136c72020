#pragma once

#include "ui/elements/Element.h"

#include <QString>

namespace Quibblix::Ui {

// An input field: the text (which the view writes back as the user types) and the error that
// marks it. The view shows `errorText` in the field's error line; an empty one unmarks it.
class InputFieldElement : public Quibblix::Ui::ControlElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Elements belong to their window's controller")
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QString errorText READ ErrorText WRITE SetErrorText NOTIFY errorTextChanged)
public:
    using ControlElement::ControlElement;

    const QString& Text() const { return text; }
    void SetText(const QString& value);
    const QString& ErrorText() const { return errorText; }
    void SetErrorText(const QString& value);
    bool IsMarked() const { return !errorText.isEmpty(); }

    Q_SIGNAL void textChanged();
    Q_SIGNAL void errorTextChanged();

private:
    QString text;
    QString errorText;
};

} // namespace Quibblix::Ui
