#include "editor/program.h"

#include <QDir>
#include <QMessageBox>

namespace orq {

void showError(QWidget* owner, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, programTitle, text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText); // A path may look like markup.
    box.exec();
}

QString shownPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace orq
