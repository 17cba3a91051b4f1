/*
 * Holds the session's annotations in one list, in the order they were added, and answers queries
 * from it. Both queries copy the matching entries out and pass the copy through the same sort, so
 * a query never reorders the stored list.
 */
#include "reviewtool/annotations/AnnotationsProxy.h"

namespace Orvex::ReviewTool::Model::Proxies {

using VO::AnnotationPtr;

bool AnnotationsProxy::AddAnnotation(AnnotationPtr aAnnotation) {
    // The null test has to come first, since the comparison reads itemID through the pointer. It
    // also keeps null entries out of the list, which the queries rely on when they dereference
    // without a check.
    if (!aAnnotation || std::ranges::count(_Annotations, aAnnotation->itemID,
                                           [](const AnnotationPtr& aStored) { return aStored->itemID; }) > 0)
        return false;
    _Annotations.push_back(std::move(aAnnotation));
    return true;
}

std::vector<AnnotationPtr> AnnotationsProxy::GetAnnotationsBySessionItemID(const QString& aId,
                                                                           bool aSortDescending) const {
    std::vector<AnnotationPtr> found;
    std::ranges::copy_if(_Annotations, std::back_inserter(found),
                         [&](const AnnotationPtr& aAnnotation) { return aAnnotation->sessionItemID == aId; });
    return Sorted(std::move(found), aSortDescending);
}

std::vector<AnnotationPtr> AnnotationsProxy::GetAnnotationsByItemID(const QString& aId, bool aSortDescending) const {
    std::vector<AnnotationPtr> found;
    std::ranges::copy_if(_Annotations, std::back_inserter(found),
                         [&](const AnnotationPtr& aAnnotation) { return aAnnotation->itemID == aId; });
    return Sorted(std::move(found), aSortDescending);
}

std::vector<AnnotationPtr> AnnotationsProxy::Sorted(std::vector<AnnotationPtr> aAnnotations,
                                                    bool aSortDescending) const {
    const auto date = [](const AnnotationPtr& aAnnotation) { return aAnnotation->date; };
    // Descending order has its own stable sort because reversing an ascending one would flip equal
    // dates: a(3), b(1), c(3) gives a, c, b here, not c, a, b.
    if (aSortDescending)
        std::ranges::stable_sort(aAnnotations, std::greater{}, date);
    else
        std::ranges::stable_sort(aAnnotations, std::less{}, date);
    return aAnnotations;
}

} // namespace Orvex::ReviewTool::Model::Proxies
