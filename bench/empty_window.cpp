// The yardstick for the editor's start.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QMainWindow window;
    window.resize(505, 580); // As large as the editor.
    window.show();
    return QApplication::exec();
}
