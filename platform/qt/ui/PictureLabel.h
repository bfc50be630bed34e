#pragma once

#include <QImage>
#include <QLabel>
#include <QString>

#include <map>
#include <optional>

#include "platform/qt/ui/PixelPicture.h"

namespace vp {

// A label that shows one of the application's pictures (":/images/NAME") at a time, drawn into
// its whole area, and that can start a move of its window when pressed.
//
// Each picture is taken once from the drawing made for the screen's device pixel ratio
// (NAME.png, NAME@2x.png, NAME@3x.png), and only the drawings for the ratio in use are kept. The
// build stores the drawings as pixels ready to show (":/pixels/", PixelPicture), which are shown
// from where they lie in the program, with no decoding and no copy; a drawing without them is
// decoded from its PNG. The first picture shown is the label's ground; any other picture of the
// same size is kept as the part in which it differs from the ground (as the build stores press
// pictures), so a press picture costs the pixels of one key, both to hold and to repaint. Stored
// pixels are not looked at before they are first shown: looking a file up touches the program's
// pages around it, which count in its memory, and showing it the first time costs no more than
// a look-up.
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
        QImage pixels;  // the whole picture, or only its part in `area` over the ground
        QRect area;     // where `pixels` go, in the ground's logical pixels
        int scale = 1;  // device pixels of `pixels` per logical pixel
        bool overGround = false;
    };

    const Picture* picture(const QString& name);
    std::optional<PixelPicture> drawing(const QString& name) const;
    // The part made whole over the picture it is drawn over; a whole picture as it is.
    std::optional<PixelPicture> wholeDrawing(PixelPicture part) const;
    std::optional<Picture> decode(const QString& name) const;
    QRect widgetArea(const Picture& picture) const;
    void useRatioOfScreen();

    int scale_ = 0;  // the device scale the held pictures were chosen for
    std::optional<Picture> ground_;
    QString groundName_;
    std::map<QString, Picture> pictures_;  // every picture held but the ground
    QString shownName_;
    const Picture* shown_ = nullptr;
    bool movesWindow_ = false;
};

}  // namespace vp
