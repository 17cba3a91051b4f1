/*
 * Declares the entry that shows one annotation in the feedback list; it holds the elements and
 * picture addresses, and ReviewViewComponent fills them.
 */
#pragma once

#include "platform/ui/Element.h"
#include "platform/ui/ImageElement.h"
#include "platform/ui/TextElement.h"

namespace Orvex::ReviewTool::View::Components {

/// One earlier annotation of an item.
class FeedbackItemComponent : public Orvex::Element {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Orvex::ImageElement* statusIcon MEMBER StatusIcon)
    Q_PROPERTY(Orvex::TextElement* itemNumber MEMBER ItemNumber)
    Q_PROPERTY(Orvex::TextElement* reviewer MEMBER Reviewer)
    Q_PROPERTY(Orvex::TextElement* date MEMBER Date)
    Q_PROPERTY(Orvex::TextElement* comment MEMBER Comment)
    Q_PROPERTY(Orvex::ImageElement* image MEMBER Image)
    Q_PROPERTY(Orvex::ImageElement* refImage MEMBER RefImage)

public:
    ImageElement* StatusIcon = nullptr;
    TextElement* ItemNumber = nullptr;
    TextElement* Reviewer = nullptr;
    TextElement* Date = nullptr;
    TextElement* Comment = nullptr;
    ImageElement* Image = nullptr;
    ImageElement* RefImage = nullptr;
    // The addresses are kept apart from the image elements because the pictures load later:
    // AddFeedbackItem stores them, and LoadFeedbackPictures reads them once the list is shown.
    QString ImageUrl;
    QString RefImageUrl;
};

} // namespace Orvex::ReviewTool::View::Components
