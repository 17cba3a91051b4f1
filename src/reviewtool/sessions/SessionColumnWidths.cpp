#include "reviewtool/sessions/SessionColumnWidths.h"

#include "platform/ui/TextElement.h"
#include "reviewtool/sessions/SessionItemComponent.h"

#include <QTextDocument>
#include <QTextOption>

namespace Orvex::ReviewTool::View::Components {

namespace {

struct Column {
    const char* Name;
    TextElement* SessionItemComponent::*Cell;
    bool IsName;
    /// Columns break onto two lines in this order, those of one turn together; 0 for never.
    int BreakingTurn;
};

/// A column's widths with its texts on one line and, where they break, on two.
struct Fitting {
    qreal OneLine = 0;
    qreal TwoLines = 0;
};

/// A name column is no wider than this: a longer name breaks onto two lines, and is elided only beyond them, so that
/// long names cannot crowd out the titles.
constexpr qreal WIDEST_NAME = 220;

/// The least width at which the text takes at most two lines, broken between words only.
qreal WidthOnTwoLines(const TextElement& aText) {
    QTextDocument page;
    page.setDocumentMargin(0);
    page.setDefaultFont(aText.DrawnFont());
    QTextOption option = page.defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    page.setDefaultTextOption(option);
    if (aText.IsRichText())
        page.setHtml(aText.ShownText());
    else
        page.setPlainText(aText.Text());
    const qreal oneLine = page.idealWidth();
    const qreal lineHeight = page.size().height();
    const auto fits = [&](qreal aWidth) {
        page.setTextWidth(aWidth);
        return page.idealWidth() <= aWidth && page.size().height() < 2.5 * lineHeight;
    };
    qreal least = 0;
    qreal most = oneLine;
    while (most - least > 0.5) {
        const qreal middle = (least + most) / 2;
        (fits(middle) ? most : least) = middle;
    }
    return std::ceil(most);
}

/// What a text needs beside its own width is what its column holds around it now.
qreal Around(qreal aColumnWidth, const TextElement& aText) {
    return aColumnWidth - aText.Width();
}

Fitting Measure(const Column& aColumn, qreal aWidth, const QList<Element*>& aHeaders,
                const std::vector<SessionItemComponent*>& aRows) {
    Fitting fitting;
    for (const Element* header : aHeaders)
        if (const auto* heading = header->Find<TextElement>(aColumn.Name))
            fitting.OneLine = std::max(fitting.OneLine, heading->PreferredWidth() + Around(aWidth, *heading));
    fitting.TwoLines = fitting.OneLine;
    for (const SessionItemComponent* row : aRows) {
        const TextElement& cell = *(row->*aColumn.Cell);
        fitting.OneLine = std::max(fitting.OneLine, cell.PreferredWidth() + Around(aWidth, cell));
        if (aColumn.BreakingTurn > 0)
            fitting.TwoLines = std::max(fitting.TwoLines, WidthOnTwoLines(cell) + Around(aWidth, cell));
    }
    fitting.OneLine = std::ceil(aColumn.IsName ? std::min(fitting.OneLine, WIDEST_NAME) : fitting.OneLine);
    fitting.TwoLines = std::min(std::ceil(fitting.TwoLines), fitting.OneLine);
    return fitting;
}

} // namespace

void SessionColumnWidths::Fit(const QList<Element*>& aHeaders, const std::vector<SessionItemComponent*>& aRows) {
    if (aRows.empty())
        return;
    // The dates first, then the names.
    static constexpr std::pair<qreal SessionColumnWidths::*, Column> COLUMNS[] = {
        {&SessionColumnWidths::_Date, {"Date", &SessionItemComponent::Date, false, 1}},
        {&SessionColumnWidths::_Creator, {"Creator", &SessionItemComponent::Creator, true, 2}},
        {&SessionColumnWidths::_Artist, {"Artist", &SessionItemComponent::Artist, true, 2}},
        {&SessionColumnWidths::_Approver, {"Approver", &SessionItemComponent::Approver, true, 2}},
        {&SessionColumnWidths::_Reviewer, {"Reviewer", &SessionItemComponent::Reviewer, true, 2}},
        {&SessionColumnWidths::_Reviewed, {"ReviewedItems", &SessionItemComponent::ReviewedItems, false, 0}},
    };
    constexpr int LAST_TURN = 2;
    SessionItemComponent* row = aRows.front();
    std::vector<std::tuple<int, qreal*, qreal>> breaking;
    for (const auto& [member, column] : COLUMNS) {
        qreal& width = this->*member;
        const Fitting fitting = Measure(column, width, aHeaders, aRows);
        width = fitting.OneLine;
        if (column.BreakingTurn > 0 && (row->*column.Cell)->isVisible())
            breaking.emplace_back(column.BreakingTurn, &width, fitting.TwoLines);
    }
    Q_EMIT changed();

    // Where the titles have no room on one line, the columns break turn by turn; a title still too long then takes
    // two lines. The descriptions below them are elided where they are longer.
    qreal needed = 0;
    for (const SessionItemComponent* other : aRows)
        needed = std::max<qreal>(needed, other->Title->PreferredWidth());
    for (int turn = 1; turn <= LAST_TURN; ++turn) {
        Element::FinishLayout(row);
        if (row->Title->Width() >= needed)
            return;
        for (const auto& [columnTurn, width, twoLines] : breaking)
            if (columnTurn == turn)
                *width = twoLines;
        Q_EMIT changed();
    }
}

} // namespace Orvex::ReviewTool::View::Components
