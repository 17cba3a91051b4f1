import QtQuick

// The columns of the session list for a role, shared by its header and its rows.
QtObject {
    property string role: "reviewer"

    readonly property bool isManager: role === "manager"
    readonly property bool showsArtist: isManager
    readonly property bool showsApprover: isManager
    readonly property bool showsReviewer: role !== "reviewer"

    // Its words wrap, in the smallest text.
    readonly property real status: 132
}
