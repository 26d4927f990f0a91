/*
 * Edits a game's name, its area and its compression flag. The area is chosen in two steps: the
 * island list decides which rows the area list holds, and the code is read back from the first
 * characters of the chosen row. Showing a game goes the other way, from the code to the island and
 * then to the matching row. The name passes through the code page in both directions, so the field
 * holds only what a saved game can store.
 */
#include "editor/panels/header_frame.h"

#include "editor/code_page.h"
#include "editor/controls/access_keys.h"
#include "editor/controls/drop_down_list.h"
#include "editor/controls/placement.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QStyleOptionButton>

#include <limits>

namespace orq {
namespace {

// An area's row begins with its code in this many digits. Both showArea and GetAreaCode depend on
// that.
constexpr int codeDigits = 3;

/// Turns a character outside the code page into '?' as it arrives, so that saving brings no surprise.
class CodePageValidator : public QValidator {
public:
    using QValidator::QValidator;

    // Changes the text instead of refusing it, hence the constant result. The caret is worked out
    // first, while the old text is still there: it becomes the length of the encoded part to its
    // left, and so keeps its place if the conversion shortens the text.
    State validate(QString& text, int& caret) const override
    {
        caret = static_cast<int>(encodeName(text.left(caret)).size());
        text = decodeName(encodeName(text));
        return Acceptable;
    }
};

/// Breaks its caption before the last word.
class TwoLineCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void initStyleOption(QStyleOptionButton* option) const override
    {
        // Only the copy used for drawing is changed; the caption itself stays on one line. The
        // caption needs a space to break at.
        QCheckBox::initStyleOption(option);
        option->text.replace(option->text.lastIndexOf(' '), 1, '\n');
    }
};

/// Upper-cases the character after each of the first two "- ".
QString Capitalize(QString text)
{
    // Each search starts just after the previous dash, so "a- b- c- d" becomes "a- B- C- d". A "-
    // " at the very end has no character after it and ends the loop.
    qsizetype dash = -1;
    for (int pass = 0; pass < 2; ++pass) {
        dash = text.indexOf("- ", dash + 1);
        if (dash < 0 || dash + 2 >= text.size())
            break;
        text[dash + 2] = text[dash + 2].toUpper();
    }
    return text;
}

} // namespace

frmArea::frmArea(mdlSavedGames& gameStore, QWidget* parent)
    : Panel("frmArea", "Name and area code", gameStore, parent),
      txtName(place(new QLineEdit(this), "txtName", {56, 24, 305, 19})),
      cmbIsland(place(new DropDownList(this), "cmbIsland", {80, 56, 281, 21})),
      cmbArea(place(new DropDownList(this), "cmbArea", {80, 88, 281, 21})),
      chkCompression(place(new TwoLineCheckBox("Saved game is &compressed", this), "chkCompression", {376, 48, 97, 33}))
{
    addCaption(this, "Name:", {margin, 24, 40, 19}, txtName);
    addCaption(this, "Island:", {margin, 56, 64, 21}, cmbIsland);
    addCaption(this, "Area code:", {margin, 88, 64, 21}, cmbArea);
    // QLineEdit would otherwise cut a name off at its default limit of 32767 characters.
    txtName->setMaxLength(std::numeric_limits<int>::max());
    txtName->setValidator(new CodePageValidator(this));
    new StrayAccessKeyFilter(txtName);

    onEdit(txtName, &QLineEdit::textChanged, [this](const QString& text) { store.game.NameBytes = encodeName(text); });
    // A new island makes the old area rows invalid, so they are replaced and the first area of the
    // island is selected.
    onEdit(cmbIsland, &DropDownList::rowSelected, [this](int) {
        AddAreas();
        cmbArea->setCurrentIndex(0);
    });
    onEdit(cmbArea, &DropDownList::rowSelected, [this](int) { GetAreaCode(); });
    onEdit(chkCompression, &QCheckBox::toggled, [this](bool ticked) {
        store.game.Header.set(field::CompressionFlag, ticked ? compressedFlag : storedFlag);
    });
}

void frmArea::fillLists()
{
    PrepareAreaCombo();
    AddIslands();
}

void frmArea::showState()
{
    chkCompression->setChecked(store.game.isCompressed());
    showArea(store.game.Header.get(field::AreaCode));
    txtName->setText(decodeName(store.game.NameBytes));
    // Setting the text leaves the caret at the end, which would scroll the start of a long name
    // out of view.
    txtName->home(false);
}

// Codes run from 0 to areaCount - 1, while the table rows start at 1. A code beyond the table
// belongs to no island, so the full list is offered instead. Otherwise the island must be selected
// before AddAreas runs, because that method reads its name from the list.
void frmArea::showArea(int code)
{
    if (code >= areaCount) {
        cmbIsland->setCurrentIndex(-1);
        PrepareAreaCombo();
        return;
    }
    cmbIsland->setCurrentIndex(cmbIsland->findText(QString::fromUtf8(store.areas.AreaIslands(code + 1))));
    AddAreas();
    // Only the digits are compared, since AddAreas has removed the island's name from the rows and
    // changed some letters.
    const QString digits = QString::fromUtf8(store.areas.AreaNames(code + 1)).left(codeDigits);
    cmbArea->setCurrentIndex(cmbArea->findText(digits, Qt::MatchStartsWith));
}

void frmArea::AddIslands()
{
    QStringList rows;
    for (const std::string_view island : islandNames)
        rows << QString::fromUtf8(island);
    cmbIsland->setRows(rows);
}

/// Lists every area in full, for when no island is chosen.
void frmArea::PrepareAreaCombo()
{
    QStringList rows;
    for (int row = 1; row <= areaCount; ++row)
        rows << QString::fromUtf8(store.areas.AreaNames(row));
    cmbArea->setRows(rows);
}

/// Lists the areas of the chosen island, without repeating its name.
void frmArea::AddAreas()
{
    const QString island = cmbIsland->currentText();
    QStringList rows;
    for (int row = 1; row <= areaCount; ++row)
        if (QString::fromUtf8(store.areas.AreaIslands(row)) == island)
            rows << Capitalize(QString::fromUtf8(store.areas.AreaNames(row)).remove(island + ", "));
    cmbArea->setRows(rows);
}

void frmArea::GetAreaCode()
{
    // The number is read as decimal, so leading zeros do no harm: "045" gives 45.
    store.game.Header.set(field::AreaCode, cmbArea->currentText().left(codeDigits).toInt());
}

} // namespace orq
