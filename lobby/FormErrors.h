#pragma once

#include "i18n/TranslatedText.h"
#include "ui/elements/InputFieldElement.h"

#include <utility>
#include <vector>

namespace Quibblix::Lobby {

// The error messages of an account form, each under the field it marks: a shown message puts its
// text into the field's error line, which gives the field its error sign.
class FormErrors {
public:
    void Add(I18n::TranslatedText& message, Ui::InputFieldElement& field) { messages.emplace_back(&message, &field); }
    // A message of the whole form, under no field.
    void Add(I18n::TranslatedText& message) { messages.emplace_back(&message, nullptr); }

    // Shows the message and marks its field (the window gives the field the focus).
    static void ShowAndMark(I18n::TranslatedText& message, Ui::InputFieldElement& field)
    {
        message.SetVisible(true);
        field.SetErrorText(message.Text());
    }
    void HideAll() const
    {
        for (const auto& [message, field] : messages) {
            message->SetVisible(false);
            if (field)
                field->SetErrorText(QString());
        }
    }
    bool AnyVisible() const
    {
        for (const auto& [message, field] : messages)
            if (message->Visible())
                return true;
        return false;
    }

private:
    std::vector<std::pair<I18n::TranslatedText*, Ui::InputFieldElement*>> messages;
};

} // namespace Quibblix::Lobby
