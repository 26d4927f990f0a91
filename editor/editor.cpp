#include "editor/editor.h"

#include "editor/art.h"
#include "editor/program.h"

#include <QApplication>
#include <QDir>

namespace orq {

void applyLook()
{
    // Every control has a fixed place, so the font is fixed too. These two families have the same metrics.
    QFont font({"Liberation Sans", "Arial"});
    font.setPixelSize(11);
    QApplication::setFont(font);
    QApplication::setWindowIcon(art::icon({"app-small", "app"}));
}

std::filesystem::path installedLibrary()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return (programFolder.filesystemAbsolutePath() / ORQCOMP_FROM_PROGRAM).lexically_normal();
}

Editor::Editor(const std::filesystem::path& library)
    : store(library, [this](const LoadError& error) { showError(&window, error.what()); }), window(store)
{
}

} // namespace orq
