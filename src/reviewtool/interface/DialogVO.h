#pragma once

#include <QStringList>

#include <functional>

namespace Orvex::ReviewTool::Model::VO {

/// A question, confirmation or error of the review tool. The callbacks get the drop-down's chosen index.
struct DialogVO {
    using Callback = std::function<void(int)>;

    QString Title;
    /// May carry bold and italic tags.
    QString Body;
    bool DropdownActive = false;
    QStringList DropDownOptions;
    bool Btn1Active = false;
    QString Btn1Label;
    Callback Btn1Callback;
    bool Btn2Active = false;
    QString Btn2Label;
    Callback Btn2Callback;
    /// Whether the body's bold and italic tags are drawn; texts from the service stay plain.
    bool BodyIsRichText = false;

    /// One "OK" and nothing more.
    static DialogVO Message(const QString& aTitle, const QString& aBody) {
        return {aTitle, aBody, false, {}, true, "OK", {}, false, {}, {}};
    }
    /// "YES" runs aOnYes, "NO" aOnNo.
    static DialogVO Question(const QString& aTitle, const QString& aBody, Callback aOnYes, Callback aOnNo = {}) {
        return {aTitle, aBody, false, {}, true, "YES", std::move(aOnYes), true, "NO", std::move(aOnNo)};
    }
};

} // namespace Orvex::ReviewTool::Model::VO
