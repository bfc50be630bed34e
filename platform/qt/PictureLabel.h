#pragma once

#include <QLabel>
#include <QPixmap>

namespace vp {

// A label that draws its picture scaled into its whole area, sharp at any screen density, and
// that can start a move of its window when pressed.
class PictureLabel : public QLabel {
    Q_OBJECT
public:
    explicit PictureLabel(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }
    void setMovesWindow(bool movesWindow) { movesWindow_ = movesWindow; }
    bool movesWindow() const { return movesWindow_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    bool movesWindow_ = false;
};

}  // namespace vp
