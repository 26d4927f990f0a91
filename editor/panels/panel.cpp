/*
 * Fills a panel's controls from the game, and ties check boxes to flags.
 */
#include "editor/panels/panel.h"

#include "editor/controls/placement.h"

#include <QAbstractButton>

namespace orq {

Panel::Panel(const char* name, const QString& caption, mdlSavedGames& gameStore, QWidget* parent)
    : QGroupBox(caption, parent), store(gameStore)
{
    setObjectName(name);
    keepOutlinesVisible(this);
}

void Panel::showGame()
{
    FileLoaded = false;
    for (const auto& [box, flag] : flags_)
        box->setChecked(gameData().get(flag) == 1);
    showState();
    FileLoaded = true;
}

void Panel::bindFlag(QAbstractButton* box, SavedGameData::Field flag)
{
    // Disabled boxes are listed too, so that showGame() sets them. Whether a box stores its edits
    // is settled here, by its state at this call.
    flags_.emplace_back(box, flag);
    if (box->isEnabled())
        onEdit(box, &QAbstractButton::toggled, [this, flag](bool ticked) { gameData().set(flag, ticked); });
}

} // namespace orq
