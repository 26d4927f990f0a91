/*
 * Checks the panels and the header from both sides: a game with known bytes is opened and the
 * controls are read, then a control is used and the saved bytes are compared with the opened ones.
 * `savedChanges()` holds just the bytes that differ from the opened file, so a value that is put
 * back drops out of it, and a write to a wrong place shows up. Several tests change one panel and
 * read another, since limits, pictures and the choice of weapons depend on fields elsewhere.
 * Within a test the edits add up until the next `open`.
 */
#include "editor/controls/icon_button.h"
#include "tests/editor/editor_test.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTableWidget>

namespace orq::test {
namespace {

// Offsets into the payload, in bytes. Some fields are 16-bit words, such as `kashes` at 19793,
// which ends where `zlitos` begins at 19795; others, such as `magicLevel`, are single bytes.
// `inventory(slot)` gives the offsets of the slots.
constexpr std::size_t clovers = 19702;
constexpr std::size_t behavior = 19792;
constexpr std::size_t kashes = 19793;
constexpr std::size_t zlitos = 19795;
constexpr std::size_t magicLevel = 19797;
constexpr std::size_t magicPoints = 19798;
constexpr std::size_t cloverBoxes = 19800;
constexpr std::size_t weapon = 19826;
constexpr std::size_t holomap = 19884;
constexpr std::size_t zarnonLevel = 20237;
constexpr std::size_t blowtron = 20377;
// Counted from the end of the smallest payload. Five image codes come first, with FF for a free
// place, then the number of the current image from 0, then the count of images. The eighth byte is
// compared too, because it must stay as it was.
constexpr std::size_t slate = smallestPayload - 19;

class Panels : public EditorTest {
protected:
    QString picture(const QString& name) { return get<IconButton>(name).picture(); }
    int maximum(const QString& name) { return get<QScrollBar>(name).maximum(); }

    /// The names of the ticked boxes or selected options that begin with `prefix`.
    QString ticked(const QString& prefix)
    {
        // Searches the whole window, hidden panels included, so a test that expects one name also
        // proves that no other box with that prefix is ticked.
        QStringList names;
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
            if (button->isChecked() && button->objectName().startsWith(prefix))
                names << button->objectName();
        return names.join(' ');
    }

    /// The weapons that can be chosen.
    std::vector<int> weapons()
    {
        std::vector<int> enabled = {1, 2, 9, 10, 11, 22, 23};
        std::erase_if(enabled, [&](int slot) { return !get(QString("optCurWeapon(%1)").arg(slot)).isEnabled(); });
        return enabled;
    }

    void toggleSlateRow(int row)
    {
        get<QListWidget>("lstSlate").setCurrentRow(row);
        press("lstSlate", Qt::Key_Space);
    }

    Bytes savedSlate()
    {
        const Bytes payload = saved().payload;
        return {payload.begin() + slate, payload.begin() + slate + 8};
    }
};

TEST_F(Panels, EachBoxShowsAndChangesItsOwnFieldAndNoOther)
{
    struct Box {
        Item panel;
        QString name;
        std::size_t offset;
        const char* face = nullptr; ///< Its caption or its picture. The inventory slots go by number.
        bool isEditable = true;
    };
    std::vector<Box> boxes = {
        {Inventory, "chkToken", 20197, "token"},
        {Inventory, "chkSJetPack", 20267, "super-jet-pack"},
        {Inventory, "chkBlowtron", blowtron, "blowtron"},
        {Inventory, "chkWTunic", 20187, "tunic"},
        {Inventory, "chkDKey", 20457, "key"},
        {Flags, "chkRain", 19706, "It's &raining"},
        {Flags, "chkInvFill", 19708, "&Fill inventory w/ lots of holomaps", false},
        {Flags, "chkTalk", 19710, "You can &talk", false},
        {Flags, "chkAttack", 19713, "The &enemies attack you"},
    };
    for (int slot = 0; slot < 40; ++slot) {
        // These four slots hold numbers that have bars of their own on the Data panel. Their boxes
        // only show whether the number is above 0, and the space key must not change them.
        const bool isCount = slot == 2 || slot == 8 || slot == 14 || slot == 21;
        boxes.push_back({Inventory, QString("chkInventory(%1)").arg(slot), inventory(slot), nullptr, !isCount});
    }
    for (const auto& [panel, name, offset, face, isEditable] : boxes) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(get(name).isEnabled(), isEditable);
        if (face) {
            EXPECT_EQ(panel == Flags ? text(name) : picture(name), face);
        }
        for (const int value : {0, 1, 5}) {
            // Boxes with a face are ticked by 1 alone, slots by 1 or more. With 5, a faced box is
            // therefore unticked and the key stores 1, while a slot is ticked and the key stores
            // 0.
            const bool isTicked = face ? value == 1 : value >= 1;
            open(GameFile().setByte(offset, value), panel);
            EXPECT_EQ(ticked("chk"), isTicked ? name : "") << value;
            press(name, Qt::Key_Space);
            EXPECT_EQ(savedChanges(), (isEditable ? Changes{{offset, !isTicked}} : Changes{})) << value;
        }
    }
}

TEST_F(Panels, EachBarShowsAndChangesItsOwnFieldAndNoOther)
{
    // Two maxima come from other rows of this table: the 6 clovers from the 6 clover boxes, and
    // the 40 magic points from level 2 at 20 points a level.
    const std::tuple<QString, const char*, std::size_t, int, int, int> bars[] = {
        // name, caption, offset, number, page, maximum
        {"Darts", "Number of darts:", inventory(2), 7, 16, 255},
        {"Penguins", "Number of penguins:", inventory(14), 9, 16, 14},
        {"Gems", "Number of gems:", inventory(21), 42, 16, 999},
        {"Clovers", "Number of clovers:", clovers, 3, 16, 6},
        {"Life", "Life points (Twinsen):", 20732, 200, 16, 255},
        {"TLife", "Life points (Horn of Blue Triton):", 20359, 55, 16, 100},
        {"Kashes", "Kashes:", kashes, 120, 32, 999},
        {"Zlitos", "Zlitos:", zlitos, 33, 32, 999},
        {"MLevel", "Magic level:", magicLevel, 2, 1, 4},
        {"Magic", "Magic points:", magicPoints, 17, 16, 40},
        {"Keys", "Keys:", 19799, 1, 16, 255},
        {"Boxes", "Clover boxes:", cloverBoxes, 6, 2, 10},
        {"IKashes", "Kashes/Zlitos (inventory):", inventory(8), 99, 32, 999},
    };
    // One game holds all the numbers, and no two are equal, so a bar that reads another bar's
    // field is noticed.
    GameFile game;
    for (const auto& [name, caption, offset, number, page, max] : bars)
        game.setByte(offset, number);

    for (const auto& [name, caption, offset, number, page, max] : bars) {
        SCOPED_TRACE(name.toStdString());
        open(game, Data);
        auto& bar = get<QScrollBar>("hs" + name);
        EXPECT_EQ(bar.accessibleName(), caption);
        EXPECT_EQ(bar.value(), number);
        EXPECT_EQ(text("lbl" + name), QString::asprintf("%3d", number));

        // The steps build on each other. Darts go from 7 to 8, then by a page of 16 to 24, then to
        // 255; penguins reach 10, and their page stops at 14.
        const std::pair<Qt::Key, int> steps[] = {
            {Qt::Key_Right, number + 1}, {Qt::Key_PageDown, std::min(number + 1 + page, max)}, {Qt::Key_End, max}};
        for (const auto& [key, reached] : steps) {
            press("hs" + name, key);
            EXPECT_EQ(text("lbl" + name), QString::asprintf("%3d", reached));
            // The opened numbers fit one byte, so the high byte changes only above 255: 999 is
            // stored as 231 and 3.
            Changes expected = {{offset, reached % 256}};
            if (reached > 255)
                expected[offset + 1] = reached / 256;
            EXPECT_EQ(savedChanges(), expected);
        }
    }
}

TEST_F(Panels, ACountAndItsBoxFollowTheThumbWhileItIsDragged)
{
    for (const auto& [name, slot] : {std::pair{"hsDarts", 2}, {"hsIKashes", 8}, {"hsPenguins", 14}, {"hsGems", 21}}) {
        open(GameFile().setWord(inventory(slot), 3), Data);
        auto& bar = get<QScrollBar>(name);
        // The bar counts as held until it is let go below, so label, box and field have to follow
        // without waiting for a release. None of the counts equals the opened 3, so each one shows
        // as a change.
        bar.setSliderDown(true);
        for (const int count : {0, 12, 1}) {
            bar.setSliderPosition(count);
            EXPECT_EQ(ticked("chk"), count > 0 ? QString("chkInventory(%1)").arg(slot) : "");
            EXPECT_EQ(savedChanges(), (Changes{{inventory(slot), count}})) << name;
        }
        bar.setSliderDown(false);
    }
}

TEST_F(Panels, EachOptionShowsAndStoresItsOwnNumber)
{
    const std::tuple<Item, QString, std::size_t, std::vector<int>> groups[] = {
        {Inventory, "optZarnon", zarnonLevel, {0, 1, 2}},
        {Flags, "optCurWeapon", weapon, {1, 2, 9, 10, 11, 22, 23}},
    };
    for (const auto& [panel, group, offset, numbers] : groups) {
        for (const int number : numbers) {
            const QString option = QString("%1(%2)").arg(group).arg(number);
            // A weapon can be clicked only if its slot is filled, and weapon 9 also needs Zarnon
            // level 2. For the first group, the next line replaces that level with the option's
            // own number.
            GameFile game = GameFile().setByte(zarnonLevel, 2).setWord(inventory(number), 1);
            open(game.setByte(offset, number), panel);
            EXPECT_EQ(ticked(group), option);
            click(option); // The selected option stays so.
            EXPECT_EQ(ticked(group), option);

            // No option has the number 99, so none may stay selected from the file before, and a
            // click must still store its own number.
            open(game.setByte(offset, 99), panel);
            EXPECT_EQ(ticked(group), "");
            click(option);
            EXPECT_EQ(savedChanges(), (Changes{{offset, number}}));
        }
    }
}

TEST_F(Panels, EachBehaviorHasItsCode)
{
    const QStringList texts = QString("Normal|Sporty|Agressive|Discreet|Proto-Pack|With Zoé\"|Horn of Blue Triton|"
                                      "Space suit #1|Super Jet-Pack|Space suit (Sporty #1)|Space suit (Normal)|"
                                      "Space suit (Sporty #2)|In the car|X-Rayed")
                                  .split('|');
    auto& list = get<QComboBox>("cmbBehavior");
    for (int code = 0; code < texts.size(); ++code) {
        open(GameFile().setByte(behavior, code), Data);
        EXPECT_EQ(list.currentText(), texts[code]);
        // The row in the list is the code. Each code moves one up, and the first one jumps to the
        // end, so the stored byte always differs from the opened one.
        press("cmbBehavior", code > 0 ? Qt::Key_Up : Qt::Key_End);
        EXPECT_EQ(savedChanges(), (Changes{{behavior, code > 0 ? code - 1 : 13}}));
    }
    click("cmbBehavior");
    EXPECT_TRUE(list.view()->isVisible());
}

TEST_F(Panels, ControlsThatPaintThemselvesPaintWhatTheyHold)
{
    // Slot 19 stays empty in both games. Its picture changes because it depends on the magic
    // level.
    const GameFile game = GameFile{.area = 42}.setWord(inventory(2), 1).setWord(inventory(3), 1).setByte(magicLevel, 3);
    for (const char* name : {"chkInventory(2)", "chkInventory(3)", "chkInventory(19)", "cmbArea"}) {
        open({});
        const QImage before = get(name).grab().toImage();
        open(game);
        EXPECT_FALSE(get(name).grab().toImage() == before) << name;
    }
}

TEST_F(Panels, LoweringALimitLowersWhatItLimitsForGood)
{
    open(GameFile().setWord(cloverBoxes, 5).setWord(clovers, 4).setByte(magicLevel, 4).setByte(magicPoints, 70), Data);
    // Three boxes allow 3 clovers, and level 2 allows 2 * 20 = 40 points, so the 4 and the 70 are
    // cut in the file as well as on the labels.
    press("hsBoxes", Qt::Key_Left, 2);
    press("hsMLevel", Qt::Key_Left, 2);
    EXPECT_EQ(savedChanges(), (Changes{{cloverBoxes, 3}, {clovers, 3}, {magicLevel, 2}, {magicPoints, 40}}));
    EXPECT_EQ(text("lblClovers"), "  3");
    EXPECT_EQ(text("lblMagic"), " 40");

    // Raising the limits again widens the bars but does not bring the old values back. Boxes and
    // level equal the opened file again and vanish from the changes.
    press("hsBoxes", Qt::Key_Right, 2);
    press("hsMLevel", Qt::Key_Right, 2);
    EXPECT_EQ(savedChanges(), (Changes{{clovers, 3}, {magicPoints, 40}}));
    EXPECT_EQ(maximum("hsClovers"), 5);
    EXPECT_EQ(maximum("hsMagic"), 80);
}

TEST_F(Panels, MoneyGetsAWiderBarOnlyAbove999)
{
    for (const auto& [name, offset] :
         {std::pair<QString, std::size_t>{"Kashes", kashes}, {"Zlitos", zlitos}, {"IKashes", inventory(8)}}) {
        SCOPED_TRACE(name.toStdString());
        open(GameFile().setWord(offset, 1000), Data);
        EXPECT_EQ(text("lbl" + name), " 1000");
        // The range is chosen when a file is opened: the bar still goes up to 32767 after its
        // value falls to 999, and only opening a file with 999 narrows it.
        press("hs" + name, Qt::Key_Left);
        EXPECT_EQ(text("lbl" + name), "999");
        EXPECT_EQ(maximum("hs" + name), 32767);
        open(GameFile().setWord(offset, 999), Data);
        EXPECT_EQ(maximum("hs" + name), 999);
        EXPECT_EQ(text("lbl" + name), "999");
    }
    open(GameFile().setWord(inventory(21), 1000));
    EXPECT_EQ(maximum("hsGems"), 999);
}

TEST_F(Panels, AValueOutOfRangeShowsAsItIsAndStaysUntilChanged)
{
    GameFile game;
    game.setWord(inventory(14), 500).setWord(kashes, -7).setByte(magicLevel, 200).setByte(magicPoints, 250);
    game.setByte(behavior, 14).setByte(zarnonLevel, 3).setByte(weapon, 3).setWord(19706, 257);
    game.setWord(cloverBoxes, 2000);
    // Opened first to tick the very options and the box that the next file must clear. That file
    // stores 257 for the rain, whose low byte alone would look like a tick.
    open(GameFile().setByte(weapon, 1).setWord(19706, 1));
    open(game, Data);
    // Three labels in a row: "500", " -7" and "200". The bar of the penguins stops at 14 although
    // its label tells the stored 500.
    EXPECT_EQ(text("lblPenguins") + text("lblKashes") + text("lblMLevel"), "500 -7200");
    EXPECT_EQ(get<QScrollBar>("hsPenguins").value(), 14);
    // Level 200 would allow 4000 points, but the field is one byte. In the same way, 2000 boxes
    // would allow more clovers than three digits can show.
    EXPECT_EQ(maximum("hsMagic"), 255) << "more would not fit the field";
    EXPECT_EQ(maximum("hsClovers"), 999) << "more would not fit the label";
    EXPECT_EQ(get<QComboBox>("cmbBehavior").currentIndex(), -1);
    EXPECT_FALSE(isChecked("optZarnon(0)") || isChecked("optCurWeapon(1)") || isChecked("chkRain"));

    press("hsKeys", Qt::Key_Right);
    EXPECT_EQ(savedChanges(), (Changes{{19799, 1}}));
    // The bar stood at its end, 4, for the stored 200, so one step down stores 3. That also cuts
    // the magic points from 250 to 60.
    press("hsMLevel", Qt::Key_Left);
    EXPECT_EQ(savedChanges(), (Changes{{19799, 1}, {magicLevel, 3}, {magicPoints, 60}}));
}

TEST_F(Panels, OpenOffersOnlyTheWeaponsThatTheHeroCanUse)
{
    for (const int slot : {1, 2, 9, 10, 11, 22, 23}) {
        open(GameFile().setWord(inventory(slot), 1).setByte(zarnonLevel, 2));
        EXPECT_EQ(weapons(), std::vector{slot});
    }
    for (const auto& [level, shown] : {std::pair{1, "slot-9-level-1"}, {3, "slot-9-level-2"}}) {
        // The weapon's slot is filled, but only level 2 enables it, so the click must store
        // nothing. Level 3 still gets the picture of level 2. A blowtron byte of 7 is enough for
        // the picture of weapon 23, though it would not tick the blowtron's box.
        open(GameFile().setWord(inventory(9), 1).setByte(zarnonLevel, level).setByte(blowtron, 7), Flags);
        click("optCurWeapon(9)");
        EXPECT_EQ(savedChanges(), Changes{});
        EXPECT_EQ(picture("optCurWeapon(9)"), shown);
        EXPECT_EQ(picture("optCurWeapon(23)"), "blowtron");
    }
    // Level 5 has no picture and falls back to that of level 1.
    for (const auto& [level, shown] : {std::pair{2, '2'}, {1, '1'}, {4, '4'}, {5, '1'}}) {
        open(GameFile().setByte(magicLevel, level));
        EXPECT_EQ(picture("optCurWeapon(1)"), QString("slot-1-level-") + shown);
        EXPECT_EQ(picture("chkInventory(19)"), QString("slot-19-level-") + shown);
    }
}

TEST_F(Panels, TheWeaponsFollowTheOtherPanels)
{
    using testing::ElementsAre;
    // Weapon 9 is held but lacks its Zarnon level, and a count of -1 is treated as none, which
    // leaves weapon 10. The clicks below build on this state without opening the file again.
    open(GameFile().setWord(inventory(9), 5).setWord(inventory(10), 1).setWord(inventory(11), -1).setByte(weapon, 10));
    EXPECT_THAT(weapons(), ElementsAre(10));
    EXPECT_FALSE(isChecked("chkInventory(11)"));
    EXPECT_EQ(picture("optCurWeapon(9)"), picture("optZarnon(0)"));
    EXPECT_EQ(picture("optCurWeapon(23)"), picture("chkInventory(23)"));

    click("optZarnon(2)");
    EXPECT_THAT(weapons(), ElementsAre(9, 10));
    // Weapon 10 is the selected one. Taking it away disables its option but neither unselects it
    // nor changes the stored weapon, as the checks further down confirm.
    click("chkInventory(10)");
    EXPECT_THAT(weapons(), ElementsAre(9));
    click("chkBlowtron");
    EXPECT_TRUE(isChecked("optCurWeapon(10)"));
    EXPECT_FALSE(isChecked("optZarnon(0)"));
    EXPECT_EQ(picture("optCurWeapon(9)"), picture("optZarnon(2)"));
    EXPECT_EQ(picture("optCurWeapon(23)"), picture("chkBlowtron"));
    click("chkBlowtron");
    EXPECT_EQ(picture("optCurWeapon(23)"), "slot-23");

    showPanel(Data);
    press("hsDarts", Qt::Key_Right, 3);
    EXPECT_TRUE(isChecked("chkInventory(2)"));
    EXPECT_THAT(weapons(), ElementsAre(2, 9));
    press("hsDarts", Qt::Key_Home);
    EXPECT_THAT(weapons(), ElementsAre(9));

    // The stored level is 0 here, which is drawn as level 1.
    EXPECT_EQ(picture("chkInventory(19)"), "slot-19-level-1");
    press("hsMLevel", Qt::Key_Right, 3);
    EXPECT_EQ(picture("chkInventory(19)"), "slot-19-level-3");
    EXPECT_EQ(picture("chkInventory(1)"), "slot-1-level-3");
    EXPECT_EQ(picture("optCurWeapon(1)"), "slot-1-level-3");
    EXPECT_FALSE(savedChanges().contains(weapon));
}

TEST_F(Panels, EachSlateRowShowsAndStoresItsOwnCode)
{
    const std::pair<QString, std::uint8_t> images[] = {
        {"Map of the Sewers", 5},
        {"Map of the Dome of the Slate", 7},
        {"Map of Emerald Moon", 9},
        {"Dissection of Zeelich", 21},
        {"Plan of the Island CX building structure", 33},
    };
    const auto& list = get<QListWidget>("lstSlate");
    for (int row = 0; const auto& [title, code] : images) {
        open(GameFile().setByte(slate + row, code), Slate);
        EXPECT_EQ(list.item(row)->text(), title);
        for (int other = 0; other < 5; ++other)
            EXPECT_EQ(list.item(other)->checkState(), other == row ? Qt::Checked : Qt::Unchecked) << row;
        open({}, Slate);
        toggleSlateRow(row++);
        // The first tick fills the free places with FF, sets the current image to 0 and the count
        // to 1.
        EXPECT_EQ(savedSlate(), Bytes{code} + hex("FF FF FF FF 00 01 00"));
    }
}

TEST_F(Panels, TheSlateIsRebuiltInListOrderAtTheFirstTick)
{
    GameFile game;
    // The code 63 belongs to no row and 21 stands before 05, so this slate is neither complete in
    // the list nor in its order. The current image 3 of 4 is shown as 4, counted from 1.
    std::ranges::copy(hex("21 63 05 09 FF 03 04 AB"), game.payload.begin() + slate);
    open(game, Slate);
    EXPECT_EQ(text("lblCIMage"), "4");
    EXPECT_EQ(maximum("hsCImage"), 3);
    press("hsCImage", Qt::Key_Left);
    EXPECT_EQ(text("lblCIMage"), "3");
    EXPECT_EQ(savedSlate(), hex("21 63 05 09 FF 02 04 AB"));

    // Ticking code 07 rewrites the codes in the order of the rows and drops the unknown 63. One
    // went and one came, so the count stays 4 and the current image stays 2.
    toggleSlateRow(1);
    EXPECT_EQ(savedSlate(), hex("05 07 09 21 FF 02 04 AB"));
    // With 05 and 09 gone, two images remain, and the current image falls from 2 to 1, the last
    // one left. An empty slate ends at 0, which the label still shows as 1.
    toggleSlateRow(0);
    toggleSlateRow(2);
    EXPECT_EQ(savedSlate(), hex("07 21 FF FF FF 01 02 AB"));
    EXPECT_EQ(text("lblCIMage"), "2");
    toggleSlateRow(1);
    toggleSlateRow(4);
    EXPECT_EQ(savedSlate(), hex("FF FF FF FF FF 00 00 AB"));
    EXPECT_EQ(text("lblCIMage"), "1");
    EXPECT_EQ(maximum("hsCImage"), 0);
}

TEST_F(Panels, TheHolomapListAndItsDialogShowEachAreaWithItsByte)
{
    // The flags are the bits worth 1, 2 and 4. In 250 only the one worth 2 is set among them, and
    // the higher bits tick no box.
    const std::tuple<int, QString, int, const char*> rows[] = {
        {0, "000 - Citadel Island, Twinsen's house (room #2)", 1, "chkActive"},
        {84, "084 - Otringal Prison (room #54)", 250, "chkAskedAbout"},
        {190, "190 - Empty lava outside scene", 4, "chkOutside"},
    };
    auto& list = get<QTableWidget>("lstHolomap");
    EXPECT_EQ(list.rowCount(), 193);
    for (const auto& [area, name, byte, flag] : rows) {
        open(GameFile().setByte(holomap + area, byte), Holomap);
        EXPECT_EQ(list.currentRow(), 0);
        EXPECT_EQ(list.item(area, 0)->text(), name);
        EXPECT_EQ(list.item(area, 1)->text(), QString::number(byte));
        EXPECT_EQ(list.item(192, 1)->text(), "0");

        press("lstHolomap", Qt::Key_Down, area);
        expectDialog([this, name = name, flag = flag](QDialog& dialog) {
            EXPECT_EQ(dialog.findChild<QLabel*>()->text(),
                      "The holomap index for the are \"" + name + "\" has the following flags:");
            // The search starts at the window, so it finds the boxes only if the dialog is a child
            // of the window.
            EXPECT_EQ(ticked("chk"), flag);
            click("Command2", &dialog);
        });
        click("cmdEditFlags");
    }
}

TEST_F(Panels, OnlyOkWritesTheHolomapFlagsAndKeepsUnknownBits)
{
    open(GameFile().setByte(holomap + 192, 0x0D), Holomap);
    auto& list = get<QTableWidget>("lstHolomap");
    const auto edit = [&](const char* box, const char* button) {
        expectDialog([=, this](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(),
                      QString("Holomap flags for area %1").arg(get<QTableWidget>("lstHolomap").currentRow()));
            click(box, &dialog);
            click(button, &dialog);
        });
        click("cmdEditFlags");
    };
    edit("chkActive", "Command1");
    EXPECT_EQ(savedChanges(), (Changes{{holomap, 1}}));

    // Enough pages to reach the last row, 192, whose byte is 13 = 8 + 4 + 1. The 8 belongs to no
    // box and must survive each OK.
    press("lstHolomap", Qt::Key_PageDown, 30);
    edit("chkActive", "Command2");
    // OK after a click on this box still leaves 13: the dialog shows the bit worth 4 but does not
    // change it.
    edit("chkOutside", "Command1");
    EXPECT_EQ(list.item(192, 1)->text(), "13");
    edit("chkAskedAbout", "Command1");
    EXPECT_EQ(list.item(192, 1)->text(), "15");
    EXPECT_EQ(savedChanges(), (Changes{{holomap, 1}, {holomap + 192, 0x0F}}));
    edit("chkActive", "Command1");
    edit("chkAskedAbout", "Command1");
    EXPECT_EQ(savedChanges(), (Changes{{holomap, 1}, {holomap + 192, 0x0C}}));
}

TEST_F(Panels, TheHolomapListShowsItsSelectionWithAndWithoutTheFocus)
{
    QPalette likeWindows = window.palette();
    // Gives the inactive selection the colour of a plain alternate row. A list that used the
    // inactive colours would then seem to have no selection once the name box takes the focus.
    likeWindows.setBrush(QPalette::Inactive, QPalette::Highlight, likeWindows.alternateBase());
    window.setPalette(likeWindows);
    open({}, Holomap);
    auto& list = get<QTableWidget>("lstHolomap");
    for (const auto& [key, row] : {std::pair{Qt::Key_End, 192}, std::pair{Qt::Key_Home, 0}}) {
        press("lstHolomap", key);
        EXPECT_EQ(list.currentRow(), row);
        for (const char* focus : {"lstHolomap", "txtName"}) {
            get(focus).setFocus();
            const QImage shown = list.viewport()->grab().toImage();
            const QPoint besideTheNumber = list.visualItemRect(list.item(row, 1)).center();
            EXPECT_EQ(shown.pixel(besideTheNumber), likeWindows.color(QPalette::Active, QPalette::Highlight).rgb())
                << focus;
        }
    }
}

TEST_F(Panels, TheHeaderChoosesTheAreaByIsland)
{
    auto& islands = get<QComboBox>("cmbIsland");
    auto& areas = get<QComboBox>("cmbArea");
    // The bytes E9 and 80 are é and € in Windows-1252, and both must return unchanged when the
    // file is saved.
    open({.flag = compressed, .area = 209, .name = "Zo\xE9 \x80"});
    EXPECT_EQ(text("txtName"), "Zoé €");
    EXPECT_TRUE(isChecked("chkCompression"));
    EXPECT_EQ(islands.currentText(), "Otringal");
    EXPECT_EQ(areas.currentText(), "209 - Demo Scene - Harbor");
    press("cmbArea", Qt::Key_Down);
    click("chkCompression");
    EXPECT_TRUE(saved() == (GameFile{.flag = stored, .area = 210, .name = "Zo\xE9 \x80"}));
    press("cmbArea", Qt::Key_End);
    EXPECT_EQ(saved().area, 221);

    open({.area = 221});
    EXPECT_EQ(areas.currentText(), "221 - Demo Scene - Otringal (room #149)");
    // Choosing an island also chooses its first area. The last island but one has a single area,
    // 120, although the next island begins at 129, so the numbers of an island need not be
    // consecutive.
    press("cmbIsland", Qt::Key_End);
    press("cmbIsland", Qt::Key_Up);
    EXPECT_EQ(areas.count(), 1);
    EXPECT_EQ(areas.currentText(), "120 - The only scene");
    click("chkCompression");
    EXPECT_TRUE(saved() == (GameFile{.flag = compressed, .area = 120}));

    // The areas end at 221. For an unknown one nothing is selected and the list offers all 222,
    // and the first Down then reaches the first island.
    open({.area = 222});
    EXPECT_EQ(islands.currentIndex(), -1);
    EXPECT_EQ(areas.currentIndex(), -1);
    EXPECT_EQ(areas.count(), 222);
    for (const int firstArea : {0, 10, 13, 78, 93, 94, 96, 102, 107, 110, 120, 129}) {
        press("cmbIsland", Qt::Key_Down);
        EXPECT_EQ(saved().area, firstArea);
    }
}

TEST_F(Panels, EveryByteOfANameSurvivesEditingAroundIt)
{
    // Longer than the 32767 characters that a QLineEdit takes by default, so a box left at that
    // limit would cut the name. Byte 0 is left out.
    std::string name(33'000, 'n');
    for (int byte = 1; byte < 256; ++byte)
        name += static_cast<char>(byte);
    open({.name = name});
    auto& box = get<QLineEdit>("txtName");
    QTest::keyClicks(&box, "<");
    press("txtName", Qt::Key_End);
    QTest::keyClicks(&box, ">");
    EXPECT_TRUE(saved().name == '<' + name + '>');

    box.selectAll();
    // The last four characters have no byte in the file's encoding, and each becomes one question
    // mark, even the emoji that takes two QChars. U+0080 is among them because byte 80 already
    // stands for €.
    box.insert(QString("é€Ж😀\u0080") + QChar(0));
    QTest::keyClicks(&box, "z");
    EXPECT_EQ(box.text(), "é€????z");
    EXPECT_EQ(saved().name, "\xE9\x80????z");

    box.selectAll();
    press("txtName", Qt::Key_Delete);
    EXPECT_EQ(saved().name, "");
}

} // namespace
} // namespace orq::test
