import QtQuick

// The columns of the session list for a role, shared by its header and its rows.
QtObject {
    property string role: "reviewer"

    readonly property bool isManager: role === "manager"
    readonly property bool showsArtist: isManager
    readonly property bool showsApprover: isManager
    readonly property bool showsReviewer: role !== "reviewer"

    readonly property real status: 132
    readonly property real date: 190
    readonly property real person: 132
    readonly property real reviewed: 96
}
