/*
 * Edits the numeric values of a game through rows of scroll bars, together with the hero's
 * behaviour. One table describes the counters, and a row's number there is also its index in
 * bars_, so creation, display and storing all find their data by the same number. showState copies
 * the game into the bars, and storeCounter copies a changed bar back. Some counters cap others, so
 * a change can first adjust and store a second counter. Signals then tell the other panels what
 * they have to redraw.
 */
#include "editor/panels/data_panel.h"

#include "editor/controls/drop_down_list.h"
#include "editor/controls/placement.h"

#include <QPushButton>

#include <algorithm>
#include <optional>

namespace orq {
namespace {

constexpr int threeDigits = 999;
constexpr int largestAmount = 32767;

struct Counter {
    CounterBar::Design design;
    SavedGameData::Field field;
    int max;
    bool widens = false; ///< Money: a game that holds more than `max` gets the whole 16-bit range.
    std::optional<int> inventorySlot = {};
};

// The slot is used twice: it selects the field that holds the amount, and it is kept so that
// storeCounter can name the slot in countChanged.
constexpr Counter inventoryCount(CounterBar::Design design, int slot, int max, bool widens = false)
{
    return {design, field::Inventory(slot), max, widens, slot};
}

/// The rows of `counters`: down the left column, then down the right one.
enum Row { Darts, Penguins, Gems, Clovers, Life, TLife, Kashes, Zlitos, MLevel, Magic, Keys, Boxes, IKashes, Rows };

// clang-format off
constexpr Counter counters[Rows] = {
    //              bar           label          caption                            page   field               max
    inventoryCount({"hsDarts",    "lblDarts",    "Number of darts:",                   16}, slot::darts,        255),
    inventoryCount({"hsPenguins", "lblPenguins", "Number of penguins:",                16}, slot::penguins,      14),
    inventoryCount({"hsGems",     "lblGems",     "Number of gems:",                    16}, slot::gems,         999),
                  {{"hsClovers",  "lblClovers",  "Number of clovers:",                 16}, field::Clovers,     999},
                  {{"hsLife",     "lblLife",     "Life points (Twinsen):",             16}, field::Life,        255},
                  {{"hsTLife",    "lblTLife",    "Life points (Horn of Blue Triton):", 16}, field::TritonLife,  100},
                  {{"hsKashes",   "lblKashes",   "Kashes:",                            32}, field::Kashes,      999, true},
                  {{"hsZlitos",   "lblZlitos",   "Zlitos:",                            32}, field::Zlitos,      999, true},
                  {{"hsMLevel",   "lblMLevel",   "Magic level:",                        1}, field::MagicLevel,    4},
                  {{"hsMagic",    "lblMagic",    "Magic points:",                      16}, field::MagicPoints, 255},
                  {{"hsKeys",     "lblKeys",     "Keys:",                              16}, field::Keys,        255},
                  {{"hsBoxes",    "lblBoxes",    "Clover boxes:",                       2}, field::CloverBoxes,  10},
    inventoryCount({"hsIKashes",  "lblIKashes",  "Kashes/Zlitos (inventory):",         32}, slot::money,        999, true),
};
// clang-format on

/// One counter limits another to `factor` times its own number; the other's `max` only caps an outlandish game.
struct Limit {
    Row limiter;
    Row limited;
    int factor;
};

// With 7 clover boxes there can be at most 7 clovers, and magic level 3 allows 3 * 20 = 60 magic
// points.
constexpr Limit limits[] = {{Boxes, Clovers, 1}, {MLevel, Magic, 20}};

/// A behaviour's code is its row.
const QStringList behaviors = {
    "Normal",
    "Sporty",
    "Agressive",
    "Discreet",
    "Proto-Pack",
    "With Zoé\"",
    "Horn of Blue Triton",
    "Space suit #1",
    "Super Jet-Pack",
    "Space suit (Sporty #1)",
    "Space suit (Normal)",
    "Space suit (Sporty #2)",
    "In the car",
    "X-Rayed",
};

constexpr int columnWidth = 184;
constexpr int barWidth = 141;
constexpr int rowPitch = 42;

// Pads with spaces on the left so that short numbers keep a steady width: 7 becomes three
// characters and 1200 becomes five.
QString counterLabel(int number)
{
    return QString::number(number).rightJustified(number > threeDigits ? 5 : 3);
}

} // namespace

frmData::frmData(mdlSavedGames& gameStore, QWidget* parent) : Panel("frmData", "Other data", gameStore, parent)
{
    // Created in the order in which the Tab key visits them.
    createCounters(Darts, TLife, margin);
    auto* cmdEditCoords =
        place(new QPushButton("Edit Twinsen's &Position", this), "cmdEditCoords", {margin, 288, barWidth, 25});
    cmbBehavior = place(new DropDownList(this), "cmbBehavior", {margin + 55, 330, 144, 21});
    addCaption(this, "Behavior:", {margin, 330, 54, 21}, cmbBehavior);
    // This second call has to follow the first with no row left out, since bars are appended and
    // later found by their row: Kashes is row 6 and must become bars_[6].
    createCounters(Kashes, IKashes, margin + contentWidth - columnWidth + 8);

    connect(cmdEditCoords, &QPushButton::clicked, this, &frmData::positionRequested);
    onEdit(cmbBehavior, &DropDownList::rowSelected, [this](int row) { gameData().set(field::Behavior, row); });
}

void frmData::createCounters(int first, int last, int left)
{
    for (int counter = first; counter <= last; ++counter) {
        // Rows count from the top of their own column, so Kashes, the first of the right column,
        // is level with Darts.
        const QPoint topLeft(left, contentTop + (counter - first) * rowPitch);
        bars_.emplace_back(counters[counter].design, counterLabel, this, topLeft, columnWidth);
        // The row number is captured instead of a reference to the bar, because the vector may
        // move its elements while it grows.
        onEdit(bars_.back().bar(), &ScrollBar::changed, [this, counter](int) { storeCounter(counter); });
    }
}

void frmData::fillLists()
{
    cmbBehavior->setRows(behaviors);
}

void frmData::showState()
{
    for (int counter = 0; counter < Rows; ++counter)
        bars_[counter].show(gameData().get(counters[counter].field), maxOf(counter));
    cmbBehavior->setCurrentIndex(gameData().get(field::Behavior)); // An unknown code selects nothing.
}

// Works from the game's values, not from the bars, so showState can call it before the limiting
// bar has been filled. A limited counter gets the limiter's value times the factor, kept between 0
// and its own max: level 2 gives 40 magic points, while a level of 100 would give 2000 and is cut
// to 255. Money of 1500 exceeds 999 and widens the bar to 32767, whereas exactly 999 does not.
int frmData::maxOf(int counter) const
{
    const Counter& row = counters[counter];
    for (const Limit& limit : limits)
        if (limit.limited == counter)
            return std::clamp(gameData().get(counters[limit.limiter].field) * limit.factor, 0, row.max);
    return row.widens && gameData().get(row.field) > row.max ? largestAmount : row.max;
}

// A limiting counter first gives the limited bar its new maximum and then stores that bar's number
// as well, so the game follows if the maximum changed it. The recursion stops after one step,
// because neither clovers nor magic points limit anything themselves. The products need no further
// cap: the largest level, 4, gives 80, which is below 255.
void frmData::storeCounter(int counter)
{
    const int number = bars_[counter].bar()->number();
    for (const Limit& limit : limits) {
        if (limit.limiter == counter) {
            bars_[limit.limited].bar()->setMax(number * limit.factor);
            storeCounter(limit.limited);
        }
    }
    bars_[counter].showLabel(number);
    // The value has to be in the game before the signals go out, since the listeners read it from
    // there. The flags panel, for example, picks the magic weapon's picture by the stored level.
    gameData().set(counters[counter].field, number);

    if (const auto index = counters[counter].inventorySlot)
        emit countChanged(*index);
    if (counter == MLevel)
        emit magicLevelChanged();
}

} // namespace orq
