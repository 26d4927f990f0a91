/*
 * Starts Qt, sets the look before any window exists, and runs the editor.
 */
#include "editor/editor.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    orq::applyLook();
    orq::Editor editor(orq::installedLibrary());
    editor.window.show();
    return QApplication::exec();
}
