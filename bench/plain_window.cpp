// The yardstick for the editor's start. It shows some text, since any text costs the loading of the fonts.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu("&File");
    window.statusBar()->showMessage("No file loaded.");
    window.resize(505, 580); // As large as the editor.
    window.show();
    return QApplication::exec();
}
