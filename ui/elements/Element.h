#pragma once

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

// The element models of the windows. A visible field is an element in the controller and a binding
// in its view: the controller owns one element per configured reference of its window
// (`ButtonLogin`, `ErrorMessagePasswordWrong`, ...), its rules set the element's properties
// ("show the error message and mark the field" is a line of C++ that a test can check), and the
// view binds its items to them and reports the user's input back through the element's
// invokables. The view holds no rules of its own.
//
// The library links QtCore only (the QML macros are declarations, no link to QtQml): the rules and
// their tests run without a screen. The QML module Quibblix.Ui.Elements registers the types.
// Texts that follow the language are I18n::TranslatedText (an element too: `visible`, `text`);
// the elements here hold the plain ones.
namespace Quibblix::Ui {

// Every element can be shown and hidden. Change signals come only on a change.
class Element : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Elements belong to their window's controller")
    Q_PROPERTY(bool visible READ Visible WRITE SetVisible NOTIFY visibleChanged)
public:
    explicit Element(const QString& name, QObject* parent = nullptr);

    bool Visible() const { return visible; }
    void SetVisible(bool on);

    Q_SIGNAL void visibleChanged();

protected:
    // Stores the value and tells whether it changed, for setters that signal only on a change.
    template <typename T>
    static bool Change(T& field, const T& value)
    {
        if (field == value)
            return false;
        field = value;
        return true;
    }

private:
    bool visible = true;
};

// An element the user acts on. A hidden or disabled one does not react, whatever the view sends.
class ControlElement : public Quibblix::Ui::Element {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Elements belong to their window's controller")
    Q_PROPERTY(bool interactable READ Interactable WRITE SetInteractable NOTIFY interactableChanged)
public:
    using Element::Element;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool on);

    Q_SIGNAL void interactableChanged();

protected:
    bool Reacts() const { return Visible() && interactable; }

private:
    bool interactable = true;
};

} // namespace Quibblix::Ui
