#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

#include <deque>
#include <map>
#include <optional>

namespace vp {

// A label that shows one of the application's pictures (":/images/NAME") at a time, drawn into
// its whole area, and that can start a move of its window when pressed.
//
// Each picture is decoded once, from the drawing made for the screen's device pixel ratio
// (NAME.png, NAME@2x.png, NAME@3x.png), and only the drawings for the ratio in use are kept. The
// first picture shown is the label's ground; any other picture of the same size is kept as the
// part in which it differs from the ground, so a press picture costs the pixels of one key, both
// to hold and to repaint. Once the label has been painted, it decodes the other pictures of its
// size, one per turn of the event loop, so that showing one later never waits for a decode.
class PictureLabel : public QLabel {
    Q_OBJECT
public:
    explicit PictureLabel(QWidget* parent = nullptr);

    // Shows the named picture; false, and no picture shown, when there is none of that name.
    bool showPicture(const QString& name);
    // The name of the picture shown, empty when none.
    const QString& pictureName() const { return shownName_; }

    void setMovesWindow(bool movesWindow) { movesWindow_ = movesWindow; }
    bool movesWindow() const { return movesWindow_; }

    // The file drawn for a screen of this device pixel ratio: the least dense drawing of at least
    // the ratio, else the densest there is; an empty path when there is no picture of that name.
    struct PictureFile {
        QString path;
        int scale = 1;  // device pixels per logical pixel
    };
    static PictureFile fileFor(const QString& name, qreal devicePixelRatio);

    // How many pictures are decoded and held, and their device pixels in all.
    std::size_t heldPictureCount() const;
    qint64 heldPixelCount() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct Picture {
        QPixmap pixels;  // the whole picture, or only its part in `area` over the ground
        QRect area;      // where `pixels` go, in the ground's logical pixels
        bool overGround = false;
    };

    const Picture* picture(const QString& name);
    std::optional<Picture> decode(const QString& name) const;
    QRect widgetArea(const Picture& picture) const;
    void useRatioOfScreen();
    void prepareOthers();
    void prepareNext();

    int scale_ = 0;  // the device scale the held pictures were chosen for
    std::optional<Picture> ground_;
    QString groundName_;
    std::map<QString, Picture> pictures_;  // every picture held but the ground
    QString shownName_;
    const Picture* shown_ = nullptr;
    bool painted_ = false;
    std::deque<QString> toPrepare_;
    bool movesWindow_ = false;
};

}  // namespace vp
