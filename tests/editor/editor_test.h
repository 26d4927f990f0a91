#pragma once

#include "editor/editor.h"
#include "tests/support/sandbox.h"

#include <QDialog>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

#include <deque>
#include <map>

void PrintTo(const QString& text, std::ostream* out);

namespace orq::test {

/// Payload offsets and the bytes that stand there.
using Changes = std::map<std::size_t, int>;

constexpr std::size_t inventory(std::size_t slot)
{
    return 19200 + 2 * slot;
}

/// A running editor that tests drive as a player would, and judge by the file that it saves.
class EditorTest : public testing::Test {
protected:
    enum Item { Inventory = 1, Data, Flags, Holomap, Slate, Image };
    using Answer = std::function<void(QDialog&)>;

    EditorTest();
    ~EditorTest() override;

    /// Says what to do with the next modal dialog. One that nobody expects fails the test.
    void expectDialog(Answer answer) { answers_.push_back(std::move(answer)); }
    void expectFileDialog(const fs::path& choice);
    void expectCancelledDialog();
    void expectError(const testing::Matcher<std::string>& text);

    /// Writes `game` to `gamePath`, opens it and goes to a panel.
    void open(const GameFile& game, Item panel = Inventory);
    GameFile saved();

    /// The bytes in which a save differs from the game that was opened last.
    Changes savedChanges();

    template <typename Object = QWidget>
    Object& get(const QString& name, const QObject* within = nullptr)
    {
        auto* object = (within ? within : &window)->findChild<Object*>(name);
        if (!object)
            throw std::logic_error("there is no " + name.toStdString());
        return *object;
    }

    QString text(const QString& name, const QObject* within = nullptr);
    bool isChecked(const QString& name, const QObject* within = nullptr);
    void click(const QString& name, const QObject* within = nullptr);
    void press(const QString& name, Qt::Key key, int times = 1);
    void trigger(const QString& action);
    void showPanel(int item);

    const Sandbox sandbox;
    const fs::path gamePath = sandbox / "game.orq";
    Editor editor{ORQCOMP_FILE};
    frmMain& window = editor.window;

private:
    void answerDialog();

    GameFile opened_;
    std::deque<Answer> answers_;
    QTimer dialogWatch_;
};

QString toQString(const fs::path& path);

} // namespace orq::test
