#include "editor/controls/file_dialog.h"

#include <QFileDialog>

namespace orq {
namespace {

/// Qt takes the patterns from a last pair of brackets, which the dialog is told to hide.
QStringList toNameFilters(const QString& filter)
{
    const QStringList parts = filter.split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Outside Windows "*.*" would miss names without a dot.
        const QString patterns = QString(parts[i + 1]).replace("*.*", "*").replace(';', ' ');
        filters << parts[i] + " (" + patterns + ')';
    }
    return filters;
}

} // namespace

std::optional<QString> FileDialog::ShowOpen(const QString& filter)
{
    QFileDialog dialog(owner_, "Open");
    dialog.setFileMode(QFileDialog::ExistingFile);
    return show(dialog, filter);
}

std::optional<QString> FileDialog::ShowSave(const QString& filter, Existing existing)
{
    QFileDialog dialog(owner_, "Save As");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, existing == ReplaceSilently);
    return show(dialog, filter);
}

std::optional<QString> FileDialog::show(QFileDialog& dialog, const QString& filter)
{
    dialog.setObjectName(name_);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(toNameFilters(filter));
    dialog.selectFile(FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    FileName = dialog.selectedFiles().constFirst();
    return FileName;
}

} // namespace orq
