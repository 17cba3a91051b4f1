#pragma once

#include "platform/ui/TextElement.h"

#include <QPointer>

#include <stdexcept>

namespace Orvex::Bikes::Model::VO {

/// A text of the scene that follows the language.
struct TextVO {
    TextVO(QString aKey, Orvex::TextElement* aTextElement, bool aIsUpperCase = false, QString aDefault = {})
        : Key(std::move(aKey)), TextElement(aTextElement), IsUpperCase(aIsUpperCase), Default(std::move(aDefault)) {
        if (!aTextElement)
            throw std::invalid_argument("Parameter cannot be null: textElement");
    }

    QString Key;
    QPointer<Orvex::TextElement> TextElement;
    bool IsUpperCase;
    /// Shown when the language has no text for the key.
    QString Default;
};

} // namespace Orvex::Bikes::Model::VO
