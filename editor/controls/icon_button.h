#pragma once

#include <QAbstractButton>

#include <map>

namespace orq {

/// A check box that shows a 32 by 32 picture, with its text, if any, below it. It paints itself, because styles
/// barely tell pressed from released, least of all on a disabled button.
class IconButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr QSize usualSize{42, 42};

    IconButton(QString picture, const QString& accessibleName, QWidget* parent);

    const QString& picture() const { return picture_; }
    void setPicture(const QString& picture);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void nextCheckState() override;

private:
    friend class OptionGroup;

    /// An item of a menu lies flat until it is pressed or pointed at, and the arrow keys choose it.
    bool isMenuItem() const { return !text().isEmpty(); }
    void stepToNeighbour(int direction);
    void paintFace(QPainter& painter) const;

    QString picture_;
    bool isOption_ = false;
};

/// Makes icon buttons options, each known by a number. Unlike a QButtonGroup it can show no selection, and it keeps
/// every option within reach of the Tab key when the selected one is disabled.
class OptionGroup : public QObject {
    Q_OBJECT

public:
    void add(int index, IconButton* option);
    IconButton* operator()(int index) const { return options_.at(index); }

    /// Selects that option, even a disabled one; or none, when there is no such option.
    void select(int index);

signals:
    void selected(int index);

private:
    std::map<int, IconButton*> options_;
};

} // namespace orq
