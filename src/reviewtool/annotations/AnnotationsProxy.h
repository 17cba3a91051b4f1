#pragma once

#include "platform/mvc/Proxy.h"
#include "reviewtool/records/AnnotationVO.h"

namespace Orvex::ReviewTool::Model::Proxies {

/// The annotations of the open session, read from its stored decisions, and the decision the dialog will post.
class AnnotationsProxy : public Proxy {
public:
    static constexpr char NAME[] = "AnnotationsProxy";

    AnnotationsProxy() : Proxy(NAME) {}

    /// False, and nothing added, for a decision that is stored already.
    bool AddAnnotation(VO::AnnotationPtr aAnnotation);
    /// By date, newest first when asked; equal dates keep their order.
    std::vector<VO::AnnotationPtr> GetAnnotationsBySessionItemID(const QString& aId, bool aSortDescending) const;
    std::vector<VO::AnnotationPtr> GetAnnotationsByItemID(const QString& aId, bool aSortDescending) const;
    void RemoveAllAnnotations() { _Annotations.clear(); }

    QString CurrentStatus;

private:
    std::vector<VO::AnnotationPtr> Sorted(std::vector<VO::AnnotationPtr> aAnnotations, bool aSortDescending) const;

    std::vector<VO::AnnotationPtr> _Annotations;
};

} // namespace Orvex::ReviewTool::Model::Proxies
