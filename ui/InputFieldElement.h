#pragma once

#include <QObject>
#include <QString>

namespace Quibblix::Ui {

// An input field of a window as its controller sees it: the text (which the view writes back as
// the user types), whether it is shown and editable, and the error that marks it. The view shows
// `errorText` in the field's error line; an empty one unmarks it.
class InputFieldElement : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(bool visible READ Visible WRITE SetVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool interactable READ Interactable WRITE SetInteractable NOTIFY interactableChanged)
    Q_PROPERTY(QString errorText READ ErrorText WRITE SetErrorText NOTIFY errorTextChanged)
public:
    explicit InputFieldElement(const QString& name, QObject* parent = nullptr);

    const QString& Text() const { return text; }
    void SetText(const QString& value);
    bool Visible() const { return visible; }
    void SetVisible(bool on);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool on);
    const QString& ErrorText() const { return errorText; }
    void SetErrorText(const QString& value);
    bool IsMarked() const { return !errorText.isEmpty(); }

    Q_SIGNAL void textChanged();
    Q_SIGNAL void visibleChanged();
    Q_SIGNAL void interactableChanged();
    Q_SIGNAL void errorTextChanged();

private:
    QString text;
    bool visible = true;
    bool interactable = true;
    QString errorText;
};

} // namespace Quibblix::Ui
