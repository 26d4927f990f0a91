/*
 * Builds the main window and steers what it shows. The constructor makes the menus, toolbar, frame
 * and panels in that order, because each step uses widgets or actions of the earlier ones, and
 * Load then fills the lists and puts the window in its state without a game. When the file
 * commands report an opened game, every panel is refreshed from the shared store and the disabled
 * parts come alive. After that the vertical menu decides which one of the panels is visible.
 */
#include "editor/main_window.h"

#include "editor/art.h"
#include "editor/controls/picture_box.h"
#include "editor/controls/placement.h"
#include "editor/controls/status_bar.h"
#include "editor/controls/vertical_menu.h"
#include "editor/dialogs/about_box.h"
#include "editor/dialogs/coordinate_editor.h"
#include "editor/panels/data_panel.h"
#include "editor/panels/flags_panel.h"
#include "editor/panels/header_frame.h"
#include "editor/panels/holomap_panel.h"
#include "editor/panels/image_panel.h"
#include "editor/panels/inventory_panel.h"
#include "editor/panels/slate_panel.h"
#include "editor/program.h"

#include <QFontDatabase>
#include <QLayout>
#include <QMenuBar>
#include <QToolBar>

namespace orq {
namespace {

// The window cannot be resized, and the positions in this code are pixels within this area. A
// change here means moving the controls too.
constexpr QSize clientSize(505, 560);
constexpr int barHeight = 24;

/// The items of the vertical menu, each of which has a panel.
enum Item { InventoryItem = 1, DataItem, FlagsItem, HolomapItem, SlateItem, ImageItem };

// The label lies on the title picture, so its coordinates are relative to the picture and not to
// the window.
void addTitleLabel(QWidget* title, const char* name, const QString& text, QRect area, QFont::Weight weight, int size,
                   QColor colour)
{
    // Any search for substitute fonts would hold up the first paint.
    QFont font(QFontDatabase::hasFamily("Verdana") ? "Verdana" : "DejaVu Sans", -1, weight);
    font.setStyleStrategy(QFont::NoFontMerging);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(size);
    QLabel* label = place(new QLabel(text, title), name, area);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Without a role of its own the label would take one that suits its background role, and the
    // colour set next for WindowText might then not be the one it draws with.
    label->setForegroundRole(QPalette::WindowText);
    setColour(label, QPalette::WindowText, colour);
}

QWidget* createTitle(QWidget* parent)
{
    auto* title = place(new PictureBox("title", parent), "imgTitle", {8, 160, 491, 371});
    addTitleLabel(title, "lblPTitle", programTitle, {48, 152, 393, 33}, QFont::Bold, 24, {139, 169, 176});
    addTitleLabel(title, "lblPVersion", QString("Version ") + programVersion, {48, 192, 393, 49}, QFont::Normal, 19,
                  Qt::white);
    return title;
}

// Draws a horizontal line centred on the toolbar's lower edge. With a thickness of 3 it starts at
// 24 - 1 = 23 and covers rows 23 to 25; with a thickness of 1 it covers row 24 alone.
void addLine(QWidget* parent, const char* name, int thickness, QPalette::ColorRole colour)
{
    fill(place(new QWidget(parent), name, {0, barHeight - thickness / 2, clientSize.width(), thickness}), colour);
}

} // namespace

frmMain::frmMain(mdlSavedGames& store) : store_(store), fileCommands_(store, this), client_(new QWidget(this))
{
    setObjectName("frmMain");
    setWindowTitle(programTitle);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setContextMenuPolicy(Qt::NoContextMenu); // Qt would offer to hide the toolbar.
    client_->setFixedSize(clientSize);
    fill(client_, QPalette::Base);
    setCentralWidget(client_);
    // Ties the window's size to its layout, so it is always as large as the menu bar and the fixed
    // client area need.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    createMenus();
    createToolbar();
    createFrame();
    createPanels();
    Load();
}

// The actions kept in members are used again: createToolbar makes buttons of them, and Load and
// showOpenedGame switch the two save actions off and on.
void frmMain::createMenus()
{
    QMenu* mnuFile = named(menuBar()->addMenu("&File"), "mnuFile");
    mnuOpen = named(mnuFile->addAction("&Open", Qt::CTRL | Qt::Key_O, &fileCommands_, &FileCommands::open), "mnuOpen");
    named(mnuFile->addSeparator(), "mnuSep");
    mnuSave = named(mnuFile->addAction("&Save", Qt::CTRL | Qt::Key_S, &fileCommands_, &FileCommands::save), "mnuSave");
    mnuSave->setAutoRepeat(false); // A held key would bury the backup that matters under dozens of others.
    mnuSaveAs = named(mnuFile->addAction("Save &As", &fileCommands_, &FileCommands::saveAs), "mnuSaveAs");
    named(mnuFile->addSeparator(), "mnuSep2");
    named(mnuFile->addAction("E&xit", this, &frmMain::close), "mnuExit");

    QMenu* mnuHelp = named(menuBar()->addMenu("&Help"), "mnuHelp");
    mnuAbout = named(mnuHelp->addAction("&About ORQ 2 Saved Game Editor...", this, &frmMain::showAbout), "mnuAbout");
}

/// The buttons are the menu's own actions, so the two cannot disagree.
void frmMain::createToolbar()
{
    auto* Toolbar1 = place(new QToolBar(client_), "Toolbar1", {0, 0, clientSize.width(), barHeight});
    Toolbar1->setIconSize({16, 16});
    Toolbar1->layout()->setContentsMargins(1, 1, 1, 1);
    fill(Toolbar1, QPalette::Window);

    // Adds the action first, since the toolbar has no button for it until then. The button's
    // number is the count of actions so far, separators included: Open gets 1, Save 3, Save As 4
    // and About 6. Icon and short text are set on the shared action, so the icon is explicitly
    // kept out of the menu.
    const auto addButton = [=](QAction* action, const char* picture, const char* shortName, const char* toolTip) {
        action->setIcon(art::icon({picture}));
        action->setIconVisibleInMenu(false);
        action->setIconText(shortName);
        action->setToolTip(toolTip);
        Toolbar1->addAction(action);
        QWidget* button = named(Toolbar1->widgetForAction(action), indexed("Toolbar1", Toolbar1->actions().size()));
        button->setFixedSize(barHeight + 2, barHeight - 2);
        button->setAccessibleName(shortName);
    };
    addButton(mnuOpen, "open", "Open...", "Opens a ORQ 2 Saved Game.");
    Toolbar1->addSeparator();
    addButton(mnuSave, "save", "Save", "Saves the current ORQ 2 Saved Game.");
    addButton(mnuSaveAs, "save-as", "Save As...", "Saves the current ORQ 2 Saved Game under a new name.");
    Toolbar1->addSeparator();
    addButton(mnuAbout, "about", "About ORQ 2 Saved Game Editor...",
              "Displays information about the ORQ 2 Saved Game Editor.");

    // Both lines are made after the toolbar and therefore lie on top of it. The thin dark one
    // comes second, so it shows in the middle of the thick light one.
    addLine(client_, "Line1", 3, QPalette::Midlight);
    addLine(client_, "Line2", 1, QPalette::Shadow);
}

/// All that surrounds the panels.
void frmMain::createFrame()
{
    header_ = new frmArea(store_, client_);
    header_->setGeometry(8, 32, 489, 121);

    VerticalMenu1 = place(new VerticalMenu("Saved Game", client_), "VerticalMenu1", {8, 160, 73, 369});
    VerticalMenu1->setItems({
        {"Inventory", "panel-inventory"},
        {"Other data", "panel-data"},
        {"Other flags", "panel-flags"},
        {"Holomap data", "panel-holomap"},
        {"Magic Slate", "panel-slate"},
        {"Image", "panel-image"},
    });

    // The title covers the area where the vertical menu and the panels will appear. It stays until
    // showPanel hides it for the first opened game.
    imgTitle = createTitle(client_);
    StatusBar1 = place(new StatusBar(client_), "StatusBar1",
                       {0, clientSize.height() - barHeight, clientSize.width(), barHeight});

    // FileCommands emits opened before currentFileChanged, so the panels show the new game before
    // the title names its file.
    connect(&fileCommands_, &FileCommands::opened, this, &frmMain::showOpenedGame);
    connect(&fileCommands_, &FileCommands::currentFileChanged, this, &frmMain::showFileName);
    connect(VerticalMenu1, &VerticalMenu::MenuItemClick, this, [this](int, int item) { showPanel(item); });
}

void frmMain::createPanels()
{
    auto* inventoryPanel = new frmInventory(store_, client_);
    auto* dataPanel = new frmData(store_, client_);
    auto* flagsPanel = new frmFlags(store_, client_);
    // The order must match the Item enum, because an item is looked up at its number minus one:
    // HolomapItem is 4 and finds panels_[3].
    panels_ = {inventoryPanel,
               dataPanel,
               flagsPanel,
               new frmHolomap(store_, client_),
               new frmSlate(store_, client_),
               new frmImage(store_, client_)};
    for (Panel* panel : panels_)
        panel->setGeometry(88, 160, 409, 369);

    // Which weapons can be chosen, and how the magic weapon looks, depends on values edited in two
    // other panels. Both edits therefore refresh the flags panel and the magic level in the
    // inventory.
    const auto PossibleCurWeapons = [=] {
        flagsPanel->showPossibleWeapons();
        inventoryPanel->showMagicLevel();
    };
    connect(inventoryPanel, &frmInventory::weaponsAffected, this, PossibleCurWeapons);
    connect(dataPanel, &frmData::magicLevelChanged, this, PossibleCurWeapons);
    // Some counters are amounts of inventory slots, so the inventory redraws the slot whose amount
    // has changed.
    connect(dataPanel, &frmData::countChanged, inventoryPanel, &frmInventory::showSlot);
    // No pointer is kept, since the small window deletes itself when it closes. As a child of the
    // client area it can be found again by showOpenedGame.
    connect(dataPanel, &frmData::positionRequested, this,
            [this] { (new frmCoordinates(store_.game.GameData, client_))->open(); });
}

// The order matters for the area tables: the header builds its area list from them, so
// InitAreaTables has to run before header_->fillLists().
void frmMain::Load()
{
    const auto fillListsOf = [this](Item item) { panels_[item - 1]->fillLists(); };

    store_.palette.InitPalette();
    fillListsOf(ImageItem);
    for (Panel* panel : panels_)
        panel->hide();
    VerticalMenu1->hide();
    header_->setEnabled(false);
    mnuSave->setEnabled(false);
    mnuSaveAs->setEnabled(false);
    fillListsOf(DataItem);
    store_.areas.InitAreaTables();
    fillListsOf(HolomapItem);
    header_->fillLists();
    fillListsOf(SlateItem);
    StatusBar1->showMessage("No file loaded.");
}

// Runs after each successful load, not only the first. Open coordinate windows must be discarded,
// not closed in the usual way, because closing writes their position and would put the old hero's
// place into the new game.
void frmMain::showOpenedGame()
{
    // They hold the position of the game that has just been replaced.
    for (frmCoordinates* editor : findChildren<frmCoordinates*>())
        editor->discard();

    header_->showGame();
    for (Panel* panel : panels_)
        panel->showGame();
    VerticalMenu1->show();
    // Each opened game starts at the inventory, whichever panel was visible before.
    showPanel(InventoryItem);
    header_->setEnabled(true);
    mnuSave->setEnabled(true);
    mnuSaveAs->setEnabled(true);
}

void frmMain::showFileName(const QString& path)
{
    // In a title Qt takes a lone "[*]" for its own placeholder.
    setWindowTitle(shownPath(path).replace("[*]", "[*][*]") + " - " + programTitle);
    // The placeholder has a meaning only in window titles, so here the path goes in without the
    // doubling.
    StatusBar1->showMessage("File: " + shownPath(path));
}

// Items count from 1 and the array from 0. A number outside 1 to 6 changes nothing.
void frmMain::showPanel(int item)
{
    if (item < 1 || item > std::ssize(panels_))
        return;
    for (Panel* panel : panels_)
        panel->setVisible(panel == panels_[item - 1]);
    imgTitle->hide();
    // Needed for calls that do not come from a click, as when a game has just been opened.
    VerticalMenu1->setCurrentItem(item);
}

void frmMain::showAbout()
{
    frmAbout(this).exec();
}

} // namespace orq
