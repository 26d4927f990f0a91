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

constexpr std::size_t clovers = 19702;
constexpr std::size_t behavior = 19792;
constexpr std::size_t kashes = 19793;
constexpr std::size_t magicLevel = 19797;
constexpr std::size_t magicPoints = 19798;
constexpr std::size_t cloverBoxes = 19800;
constexpr std::size_t weapon = 19826;
constexpr std::size_t holomap = 19884;
constexpr std::size_t zarnonLevel = 20237;
constexpr std::size_t slate = smallestPayload - 19;

class Panels : public EditorTest {
protected:
    QString picture(const QString& name) { return get<IconButton>(name).picture(); }
    int maximum(const QString& name) { return get<QScrollBar>(name).maximum(); }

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

TEST_F(Panels, EachControlChangesItsOwnBytesAndNoOthers)
{
    struct Case {
        Item panel;
        QString control;
        Qt::Key key;
        Changes changes;
    };
    std::vector<Case> cases = {
        {Inventory, "optZarnon(1)", Qt::Key_Space, {{zarnonLevel, 1}}},
        {Inventory, "optZarnon(2)", Qt::Key_Space, {{zarnonLevel, 2}}},
        {Inventory, "chkToken", Qt::Key_Space, {{20197, 1}}},
        {Inventory, "chkSJetPack", Qt::Key_Space, {{20267, 1}}},
        {Inventory, "chkBlowtron", Qt::Key_Space, {{20377, 1}}},
        {Inventory, "chkWTunic", Qt::Key_Space, {{20187, 1}}},
        {Inventory, "chkDKey", Qt::Key_Space, {{20457, 1}}},
        {Data, "hsDarts", Qt::Key_End, {{inventory(2), 255}}},
        {Data, "hsPenguins", Qt::Key_End, {{inventory(14), 14}}},
        {Data, "hsGems", Qt::Key_End, {{inventory(21), 0xE7}, {inventory(21) + 1, 3}}},
        {Data, "hsIKashes", Qt::Key_End, {{inventory(8), 0xE7}, {inventory(8) + 1, 3}}},
        {Data, "hsKashes", Qt::Key_PageDown, {{kashes, 32}}},
        {Data, "hsZlitos", Qt::Key_Right, {{19795, 1}}},
        {Data, "hsClovers", Qt::Key_End, {{clovers, 3}}},
        {Data, "hsBoxes", Qt::Key_End, {{cloverBoxes, 10}}},
        {Data, "hsLife", Qt::Key_End, {{20732, 255}}},
        {Data, "hsTLife", Qt::Key_End, {{20359, 100}}},
        {Data, "hsMLevel", Qt::Key_End, {{magicLevel, 4}}},
        {Data, "hsMagic", Qt::Key_End, {{magicPoints, 40}}},
        {Data, "hsKeys", Qt::Key_End, {{19799, 255}}},
        {Data, "cmbBehavior", Qt::Key_End, {{behavior, 13}}},
        {Flags, "chkRain", Qt::Key_Space, {{19706, 1}}},
        {Flags, "chkAttack", Qt::Key_Space, {{19713, 1}}},
        {Flags, "chkInvFill", Qt::Key_Space, {}},
        {Flags, "chkTalk", Qt::Key_Space, {}},
        {Flags, "optCurWeapon(22)", Qt::Key_Space, {{weapon, 22}}},
        {Flags, "optCurWeapon(23)", Qt::Key_Space, {}},
    };
    for (int slot = 0; slot < 40; ++slot) {
        const bool isCount = slot == 2 || slot == 8 || slot == 14 || slot == 21;
        cases.push_back({Inventory, QString("chkInventory(%1)").arg(slot), Qt::Key_Space,
                         isCount ? Changes{} : Changes{{inventory(slot), slot != 22}}});
    }
    for (const auto& [panel, control, key, changes] : cases) {
        open(GameFile().setByte(magicLevel, 2).setWord(cloverBoxes, 3).setWord(inventory(22), 5), panel);
        press(control, key);
        EXPECT_EQ(savedChanges(), changes) << control.toStdString();
    }
}

TEST_F(Panels, LoweringALimitLowersWhatItLimitsForGood)
{
    open(GameFile().setWord(cloverBoxes, 5).setWord(clovers, 4).setByte(magicLevel, 4).setByte(magicPoints, 70), Data);
    press("hsBoxes", Qt::Key_Left, 2);
    press("hsMLevel", Qt::Key_Left, 2);
    EXPECT_EQ(savedChanges(), (Changes{{cloverBoxes, 3}, {clovers, 3}, {magicLevel, 2}, {magicPoints, 40}}));
    EXPECT_EQ(text("lblClovers"), "  3");
    EXPECT_EQ(text("lblMagic"), " 40");

    press("hsBoxes", Qt::Key_Right, 2);
    press("hsMLevel", Qt::Key_Right, 2);
    EXPECT_EQ(savedChanges(), (Changes{{clovers, 3}, {magicPoints, 40}}));
    EXPECT_EQ(maximum("hsClovers"), 5);
    EXPECT_EQ(maximum("hsMagic"), 80);
}

TEST_F(Panels, MoneyGetsAWiderBarOnlyAbove999)
{
    open(GameFile().setWord(kashes, 1000), Data);
    EXPECT_EQ(maximum("hsKashes"), 32767);
    EXPECT_EQ(text("lblKashes"), " 1000");
    open(GameFile().setWord(kashes, 999), Data);
    EXPECT_EQ(maximum("hsKashes"), 999);
    EXPECT_EQ(text("lblKashes"), "999");
}

TEST_F(Panels, AValueOutOfRangeShowsAsItIsAndStaysUntilChanged)
{
    GameFile game;
    game.setWord(inventory(14), 500).setWord(kashes, -7).setByte(magicLevel, 200).setByte(magicPoints, 250);
    game.setByte(behavior, 14).setByte(zarnonLevel, 3).setByte(weapon, 3).setWord(19706, 257);
    open(GameFile().setByte(weapon, 1).setWord(19706, 1));
    open(game, Data);
    EXPECT_EQ(text("lblPenguins") + text("lblKashes") + text("lblMLevel"), "500 -7200");
    EXPECT_EQ(get<QScrollBar>("hsPenguins").value(), 14);
    EXPECT_EQ(maximum("hsMagic"), 255) << "more would not fit the field";
    EXPECT_EQ(get<QComboBox>("cmbBehavior").currentIndex(), -1);
    EXPECT_FALSE(isChecked("optZarnon(0)") || isChecked("optCurWeapon(1)") || isChecked("chkRain"));

    press("hsKeys", Qt::Key_Right);
    EXPECT_EQ(savedChanges(), (Changes{{19799, 1}}));
    press("hsMLevel", Qt::Key_Left);
    EXPECT_EQ(savedChanges(), (Changes{{19799, 1}, {magicLevel, 3}, {magicPoints, 60}}));
}

TEST_F(Panels, TheWeaponsFollowTheOtherPanels)
{
    using testing::ElementsAre;
    open(GameFile().setWord(inventory(9), 5).setWord(inventory(10), 1).setWord(inventory(11), -1).setByte(weapon, 10));
    EXPECT_THAT(weapons(), ElementsAre(10));
    EXPECT_EQ(picture("optCurWeapon(9)"), picture("optZarnon(0)"));
    EXPECT_EQ(picture("optCurWeapon(23)"), picture("chkInventory(23)"));

    click("optZarnon(2)");
    click("chkInventory(10)");
    click("chkBlowtron");
    EXPECT_THAT(weapons(), ElementsAre(9));
    EXPECT_TRUE(isChecked("optCurWeapon(10)"));
    EXPECT_FALSE(isChecked("optZarnon(0)"));
    EXPECT_EQ(picture("optCurWeapon(9)"), picture("optZarnon(2)"));
    EXPECT_EQ(picture("optCurWeapon(23)"), picture("chkBlowtron"));

    showPanel(Data);
    press("hsDarts", Qt::Key_Right, 3);
    EXPECT_TRUE(isChecked("chkInventory(2)"));
    EXPECT_THAT(weapons(), ElementsAre(2, 9));
    press("hsDarts", Qt::Key_Home);
    EXPECT_THAT(weapons(), ElementsAre(9));

    EXPECT_EQ(picture("chkInventory(19)"), "slot-19-level-1");
    press("hsMLevel", Qt::Key_Right, 3);
    EXPECT_EQ(picture("chkInventory(19)"), "slot-19-level-3");
    EXPECT_EQ(picture("chkInventory(1)"), "slot-1-level-3");
    EXPECT_EQ(picture("optCurWeapon(1)"), "slot-1-level-3");
    EXPECT_FALSE(savedChanges().contains(weapon));
}

TEST_F(Panels, TheSlateIsRebuiltInListOrderAtTheFirstTick)
{
    GameFile game;
    std::ranges::copy(hex("21 63 05 09 FF 03 04 AB"), game.payload.begin() + slate);
    open(game, Slate);
    EXPECT_EQ(text("lblCIMage"), "4");
    press("hsCImage", Qt::Key_Left);
    EXPECT_EQ(savedSlate(), hex("21 63 05 09 FF 02 04 AB"));

    toggleSlateRow(1);
    EXPECT_EQ(savedSlate(), hex("05 07 09 21 FF 02 04 AB"));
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

    press("lstHolomap", Qt::Key_PageDown, 30);
    edit("chkActive", "Command2");
    edit("chkOutside", "Command1");
    EXPECT_EQ(list.item(192, 1)->text(), "13");
    edit("chkAskedAbout", "Command1");
    EXPECT_EQ(list.item(192, 1)->text(), "15");
    EXPECT_EQ(savedChanges(), (Changes{{holomap, 1}, {holomap + 192, 0x0F}}));
}

TEST_F(Panels, TheHolomapListShowsItsSelectionWithAndWithoutTheFocus)
{
    QPalette likeWindows = window.palette();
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
    open({.area = 209});
    EXPECT_EQ(islands.currentText(), "Otringal");
    EXPECT_EQ(areas.currentText(), "209 - Demo Scene - Harbor");
    press("cmbArea", Qt::Key_End);
    EXPECT_EQ(saved().area, 221);

    press("cmbIsland", Qt::Key_End);
    press("cmbIsland", Qt::Key_Up);
    EXPECT_EQ(areas.count(), 1);
    EXPECT_EQ(areas.currentText(), "120 - The only scene");
    click("chkCompression");
    EXPECT_TRUE(saved() == (GameFile{.flag = compressed, .area = 120}));

    open({.area = 222});
    EXPECT_EQ(islands.currentIndex(), -1);
    EXPECT_EQ(areas.currentIndex(), -1);
    press("cmbIsland", Qt::Key_Down);
    EXPECT_EQ(saved().area, 0);
}

TEST_F(Panels, EveryByteOfANameSurvivesEditingAroundIt)
{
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
