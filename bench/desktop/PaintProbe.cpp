// Loaded into a program under test with LD_PRELOAD, for the offscreen display, where nothing
// outside the process can see a window: it watches every event through an application event
// filter, reports the first paint of the program's window and, as VP_PROBE_STEPS says, types
// keys into the window and times each to the end of the number field's repaint. Under X it
// reports the geometry of the window's named widgets, for the outside harness to aim at.
//
// Environment (nothing happens without VP_PROBE_OUT):
//   VP_PROBE_OUT     file that report lines are appended to
//   VP_PROBE_STEPS   steps, separated by spaces (see bench/desktop/README.md)
//   VP_PROBE_FIELD   object name of the number field
//   VP_PROBE_CLEAR   keys that clear the field, separated by spaces
//   VP_PROBE_PERIOD  milliseconds from one key press to the next
// Report lines: "paint NS" (CLOCK_MONOTONIC), "lat LABEL MS", "geom NAME X Y W H", "error TEXT",
// and "done" last.
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QKeySequence>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>

namespace {

qint64 nowNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

QString environment(const char* name) { return QString::fromLocal8Bit(qgetenv(name)); }

struct Key {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
};

// "ctrl+a", "Escape", "BackSpace", "Return", "1": the harness's names, which are X keysym names.
Key parseKey(const QString& combination) {
    Key key;
    const QStringList parts = combination.split('+');
    for (int i = 0; i + 1 < parts.size(); ++i) {
        const QString modifier = parts[i].toLower();
        if (modifier == "ctrl") key.modifiers |= Qt::ControlModifier;
        if (modifier == "shift") key.modifiers |= Qt::ShiftModifier;
        if (modifier == "alt") key.modifiers |= Qt::AltModifier;
    }
    const QString name = parts.last();
    if (name == "BackSpace") {
        key.key = Qt::Key_Backspace;
    } else {
        const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
        if (!sequence.isEmpty()) key.key = sequence[0].key();
    }
    return key;
}

class PaintProbe : public QObject {
public:
    explicit PaintProbe(int out) : out_(out) {
        field_ = environment("VP_PROBE_FIELD");
        for (const QString& key : environment("VP_PROBE_CLEAR").split(' ', Qt::SkipEmptyParts)) {
            clearKeys_.push_back(parseKey(key));
        }
        const int period = environment("VP_PROBE_PERIOD").toInt();
        if (period > 0) periodMs_ = period;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        if (!window_) {
            window_ = widget->window();
            // Queued: it runs once this paint and its flush are done.
            QTimer::singleShot(0, this, [this] {
                write(QStringLiteral("paint %1").arg(nowNs()));
                QTimer::singleShot(0, this, [this] { runSteps(); });
            });
        } else if (waitingForField_ && widget == fieldWidget_) {
            waitingForField_ = false;
            QTimer::singleShot(0, this, [this] {
                fieldPaintedAt_ = nowNs();
                if (loop_) loop_->quit();
            });
        }
        return false;
    }

private:
    void write(const QString& line) {
        const QByteArray bytes = (line + '\n').toUtf8();
        if (::write(out_, bytes.constData(), size_t(bytes.size())) < 0) return;
    }

    void wait(int milliseconds) {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    }

    void runSteps() {
        const QStringList steps = environment("VP_PROBE_STEPS").split(' ', Qt::SkipEmptyParts);
        if (window_ && !field_.isEmpty()) {
            fieldWidget_ = window_->findChild<QWidget*>(field_);
            if (!fieldWidget_ && window_->objectName() == field_) fieldWidget_ = window_;
        }
        for (const QString& step : steps) {
            const QStringList parts = step.split(':');
            if (!window_) break;
            if (parts[0] == "geometry") {
                reportGeometry();
            } else if (parts[0] == "focus") {
                window_->activateWindow();
                window_->raise();
            } else if (parts[0] == "settle" && parts.size() == 2) {
                wait(parts[1].toInt());
            } else if (parts[0] == "type" && parts.size() == 4) {
                const QString digits = parts[2];
                const int count = parts[3].toInt();
                for (int i = 0; i < count && !digits.isEmpty(); ++i) {
                    typeDigit(parts[1], digits.mid(i % digits.size(), 1));
                }
            } else if (parts[0] == "stream" && parts.size() == 3) {
                QElapsedTimer elapsed;
                elapsed.start();
                for (int i = 0; elapsed.elapsed() < parts[2].toInt(); ++i) {
                    typeDigit(parts[1], QString::number((i + 1) % 10));
                }
            } else if (parts[0] == "key" && parts.size() == 2) {
                press(parseKey(parts[1]));
            } else {
                write("error unknown step " + step);
            }
        }
        write(QStringLiteral("done"));
    }

    void reportGeometry() {
        const qreal ratio = window_->devicePixelRatioF();
        const auto report = [&](QWidget* widget) {
            if (widget->objectName().isEmpty()) return;
            const QPoint origin = widget->mapTo(window_, QPoint(0, 0));
            write(QStringLiteral("geom %1 %2 %3 %4 %5")
                      .arg(widget->objectName())
                      .arg(qRound(origin.x() * ratio))
                      .arg(qRound(origin.y() * ratio))
                      .arg(qRound(widget->width() * ratio))
                      .arg(qRound(widget->height() * ratio)));
        };
        report(window_);
        for (QWidget* widget : window_->findChildren<QWidget*>()) {
            if (widget->isVisible()) report(widget);
        }
    }

    void press(const Key& key) {
        QWindow* window = window_->windowHandle();
        if (!window || key.key == Qt::Key_unknown) return;
        QTest::keyPress(window, key.key, key.modifiers);
        QTest::keyRelease(window, key.key, key.modifiers);
    }

    // Presses one digit and times it to the end of the field's repaint; clears the field first
    // after every ten digits, so the field never reaches its length limit.
    void typeDigit(const QString& label, const QString& digit) {
        if (typedSinceClear_ == 10) {
            for (const Key& key : clearKeys_) press(key);
            typedSinceClear_ = 0;
            wait(periodMs_);
        }
        ++typedSinceClear_;
        if (!fieldWidget_) {
            write("error no field named " + field_);
            return;
        }
        QWindow* window = window_->windowHandle();
        const Key key = parseKey(digit);
        fieldPaintedAt_ = 0;
        waitingForField_ = true;
        const qint64 start = nowNs();
        QTest::keyPress(window, key.key, key.modifiers);
        if (!fieldPaintedAt_) {
            QEventLoop loop;
            loop_ = &loop;
            QTimer::singleShot(kFieldTimeoutMs, &loop, &QEventLoop::quit);
            loop.exec();
            loop_ = nullptr;
        }
        waitingForField_ = false;
        QTest::keyRelease(window, key.key, key.modifiers);
        if (fieldPaintedAt_) {
            write(QStringLiteral("lat %1 %2")
                      .arg(label)
                      .arg((fieldPaintedAt_ - start) / 1e6, 0, 'f', 3));
        } else {
            write(QStringLiteral("lat %1 -1").arg(label));
        }
        const int left = periodMs_ - int((nowNs() - start) / 1000000);
        if (left > 0) wait(left);
    }

    static constexpr int kFieldTimeoutMs = 12000;
    int out_;
    QString field_;
    QPointer<QWidget> window_;
    QPointer<QWidget> fieldWidget_;
    QList<Key> clearKeys_;
    int periodMs_ = 160;
    int typedSinceClear_ = 0;
    bool waitingForField_ = false;
    qint64 fieldPaintedAt_ = 0;
    QEventLoop* loop_ = nullptr;
};

void installProbe() {
    const QByteArray path = qgetenv("VP_PROBE_OUT");
    if (path.isEmpty()) return;
    const int out = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (out < 0) return;
    // Only the program under test: a process it starts inherits the environment.
    qunsetenv("LD_PRELOAD");
    qunsetenv("VP_PROBE_OUT");
    auto* probe = new PaintProbe(out);
    QCoreApplication::instance()->installEventFilter(probe);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
