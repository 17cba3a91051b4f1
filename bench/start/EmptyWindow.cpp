// The least that a Qt Quick program does: it shows a window from QML, and ends once that has been drawn.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdlib>

int main(int aArgc, char** aArgv) {
    qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication application(aArgc, aArgv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 630; height: 1120; visible: true }");
    QObject::connect(qobject_cast<QQuickWindow*>(engine.rootObjects().value(0)), &QQuickWindow::frameSwapped,
                     [] { std::_Exit(EXIT_SUCCESS); });
    return QGuiApplication::exec();
}
