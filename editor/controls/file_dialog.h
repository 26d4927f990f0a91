#pragma once

#include <QString>

#include <optional>

class QFileDialog;
class QWidget;

namespace orq {

/// The system's open and save dialogs, starting each time at the file that was chosen last.
/// A filter reads "description|patterns|description|patterns". The result is a full path, or nothing when cancelled.
class FileDialog {
public:
    enum Existing { ReplaceSilently, AskBeforeReplacing };

    FileDialog(const char* name, QWidget* owner) : name_(name), owner_(owner) {}

    /// The file must exist.
    std::optional<QString> ShowOpen(const QString& filter);
    std::optional<QString> ShowSave(const QString& filter, Existing existing);

private:
    std::optional<QString> show(QFileDialog& dialog, const QString& filter);

    const char* name_;
    QWidget* owner_;
    QString FileName;
};

} // namespace orq
