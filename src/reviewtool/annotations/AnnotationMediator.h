#pragma once

#include "reviewtool/annotations/AnnotationViewComponent.h"
#include "reviewtool/records/AnnotationVO.h"
#include "reviewtool/shell/BaseMediator.h"

namespace Orvex::ReviewTool::View::Mediators {

/// Opens the annotation dialog for a decision that needs a comment, pages through the item's earlier feedback, and
/// sends the new annotation once the user has confirmed it. The dialog stays until the service has stored it.
class AnnotationMediator : public BaseMediator {
public:
    static constexpr char NAME[] = "AnnotationMediator";

    explicit AnnotationMediator(Components::AnnotationViewComponent* aView) : BaseMediator(NAME, aView), _View(aView) {}

    void OnRegister() override;
    QStringList ListNotificationInterests() const override;
    void HandleNotification(const Notification& aNotification) override;

    /// From the dialog's showing to the start of its hiding.
    bool IsOpen() const { return _IsOpen; }

private:
    void ShowNewAnnotation();
    void FillNewAnnotation();
    void SetAnnotationMode();
    void SetFeedbackMode();
    void PageFeedback(int aStep);
    void HandleSubmit(const QImage& aAnnotated, const QImage& aReference, const QString& aComment);
    void Close();
    void ChooseReferenceImage();
    std::vector<Model::VO::AnnotationPtr> ItemAnnotations(bool aSortDescending) const;

    QPointer<Components::AnnotationViewComponent> _View;
    int _FeedbackIndex = -1;
    bool _FeedbackMode = false;
    bool _IsOpen = false;
};

} // namespace Orvex::ReviewTool::View::Mediators
