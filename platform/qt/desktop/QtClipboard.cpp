/*
 * Carries UTF-16 text to and from the desktop's clipboard by way of QString.
 */
#include "platform/qt/desktop/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace vp {

void QtClipboard::setString(TextView text) {
    QGuiApplication::clipboard()->setText(QString::fromStdU16String(Text(text)),
                                          QClipboard::Clipboard);
}

std::optional<std::vector<Text>> QtClipboard::readStrings() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    // An image alone gives nullopt; text gives exactly one string, however many lines it has.
    if (!data || !data->hasText()) return std::nullopt;
    return std::vector<Text>{data->text().toStdU16String()};
}

}  // namespace vp
