/*
 * Fills and shows the panel on one notification and hides it on another. A click does not hide the
 * panel directly: it sends the hide notification, which comes back through HandleNotification, so
 * closing takes the same path whoever asks for it.
 */
#include "screens/browse/dialogs/DisclaimerPanelMediator.h"

#include "core/dialogs/DisclaimerVO.h"

namespace Orvex::Bikes::View::Mediators {

namespace {

constexpr float FADE_DURATION = 0.3f;

/// The service's simple HTML, with its paragraphs and lists turned into line breaks. Other tags pass through to the
/// rich text, which loads nothing that they name.
QString ToRichText(QString aHtml) {
    // "<p>A</p><ul><li>B</li></ul>" becomes "A<br>B<br><br>". Tags are matched literally and by
    // case, so one with attributes, such as a <p> with a class, is left as it is.
    static constexpr std::pair<const char*, const char*> REPLACEMENTS[] = {
        {"<br />", "<br>"}, {"<strong>", "<b>"}, {"</strong>", "</b>"}, {"<p>", ""},       {"</p>", "<br>"},
        {"<li>", ""},       {"</li>", "<br>"},   {"<ul>", ""},          {"</ul>", "<br>"},
    };
    for (const auto& [tag, replacement] : REPLACEMENTS)
        aHtml.replace(tag, replacement);
    return aHtml;
}

} // namespace

QStringList DisclaimerPanelMediator::ListNotificationInterests() const {
    return {OrvexBikesNotes::SHOW_DISCLAIMER_PANEL, OrvexBikesNotes::HIDE_DISCLAIMER_PANEL};
}

void DisclaimerPanelMediator::HandleNotification(const Notification& aNotification) {
    // The pointer is null when the scene has no such view, and becomes null when the view is
    // destroyed.
    if (!_View)
        return;
    if (aNotification.Name() == OrvexBikesNotes::HIDE_DISCLAIMER_PANEL)
        return _View->Hide(FADE_DURATION, 0);

    // Only the two notifications listed above arrive here, so this one is the request to show. The
    // texts are set before Show, so that the fade never starts with the previous ones.
    const auto& disclaimer = aNotification.Body(OrvexBikesNotes::SHOW_DISCLAIMER_PANEL);
    _View->TitleText->SetText(disclaimer.Title.toUpper());
    _View->IntroText->SetText(disclaimer.Intro);
    _View->BodyText->SetText(ToRichText(disclaimer.Body));
    _View->CloseText->SetText("X");
    _View->Show(FADE_DURATION, 0);
}

void DisclaimerPanelMediator::BindView() {
    TakeClicks(&DisclaimerPanelMediator::HandleButtonClick);
    // A duration of 0 puts the panel away without a fade, before the first request.
    _View->Hide(0, 0);
}

void DisclaimerPanelMediator::HandleButtonClick(const QString&) {
    SendNotification(OrvexBikesNotes::HIDE_DISCLAIMER_PANEL);
}

} // namespace Orvex::Bikes::View::Mediators
