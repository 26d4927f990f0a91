// What the program is called, and how it speaks to the player.
#pragma once

#include <QString>

class QWidget;

namespace orq {

inline constexpr char programTitle[] = "ORQ 2 Saved Game Editor";
inline constexpr char programVersion[] = ORQ_VERSION;

/// Shows a critical-error box and waits until it is closed.
void showError(QWidget* owner, const QString& text);

/// The path as captions and messages show it.
QString shownPath(const QString& path);

} // namespace orq
