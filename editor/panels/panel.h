#pragma once

#include "savegame/store.h"

#include <QGroupBox>

#include <vector>

class QAbstractButton;

namespace orq {

/// A captioned frame that shows part of the saved game and writes each change straight back into it.
///
/// Showing is not editing: a handler connected through onEdit() does not run while the game is being shown. So opening
/// a file changes none of its bytes, whatever they hold and whatever the controls showed before.
class Panel : public QGroupBox {
    Q_OBJECT

public:
    /// Adds the rows that are the same for every game. A list of areas needs the area tables filled first.
    virtual void fillLists() {}

    /// Sets every control from the game in the store.
    void showGame();

protected:
    static constexpr int margin = 15;
    static constexpr int contentTop = 28;
    static constexpr int contentWidth = 379;

    Panel(const char* name, const QString& caption, mdlSavedGames& gameStore, QWidget* parent);

    virtual void showState() = 0;

    template <typename Sender, typename Signal, typename Handler>
    void onEdit(Sender* sender, Signal signal, Handler handler)
    {
        connect(sender, signal, this, [this, handler](auto value) {
            if (FileLoaded)
                handler(value);
        });
    }

    /// Ties a check box to a flag: it is ticked for exactly 1 and, while enabled, stores 1 or 0.
    void bindFlag(QAbstractButton* box, SavedGameData::Field flag);

    SavedGameData& gameData() const { return store.game.GameData; }

    mdlSavedGames& store;

private:
    std::vector<std::pair<QAbstractButton*, SavedGameData::Field>> flags_;
    bool FileLoaded = false;
};

} // namespace orq
