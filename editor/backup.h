#pragma once

#include <QString>

#include <functional>

namespace orq {

/// Moves a file at `path` aside as "path.NNNNNNNN.BAK", then calls `write`, which reports failure by throwing.
/// If it does, the file is put back. Every failure ends in a std::runtime_error that the player can act on.
void replaceKeepingBackup(const QString& path, const std::function<void()>& write);

} // namespace orq
