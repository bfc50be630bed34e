// The floors the desktop benchmark measures the programs against: what plain Qt costs for the
// same window.
//   qt_keypad_min               a QMainWindow with a number field and twelve keys; quits after
//                               its first paint (start-up and memory)
//   qt_keypad_min --keys        the same window, staying, its keys wired as Vantopad's: a
//                               shortcut clicks the key, the key appends its digit (Escape clears)
//   qt_keypad_min --line-edit   a bare editable QLineEdit, staying (VPDialer's field)
#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QShortcut>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstring>

namespace {

// Quits the application once the watched window has painted for the first time.
class QuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            // Queued, so the paint and the flush to the screen finish first.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool quitting_ = false;
};

int runLineEdit() {
    QLineEdit field;
    field.setObjectName("field");
    field.resize(320, 150);
    field.show();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const bool keys = argc > 1 && std::strcmp(argv[1], "--keys") == 0;
    if (argc > 1 && std::strcmp(argv[1], "--line-edit") == 0) return runLineEdit();

    // The size and places of Vantopad's window, field and keys.
    QMainWindow window;
    window.setFixedSize(300, 572);
    auto* central = new QWidget(&window);
    window.setCentralWidget(central);
    auto* field = new QLineEdit(central);
    field->setObjectName("field");
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::ClickFocus);
    field->setAlignment(Qt::AlignCenter);
    field->setGeometry(12, 18, 232, 48);
    const char* labels[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"};
    for (int i = 0; i < 12; ++i) {
        const QString label = QString::fromLatin1(labels[i]);
        auto* button = new QPushButton(label, central);
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(12 + (i % 3) * 92, 76 + (i / 3) * 92, 92, 92);
        if (!keys) continue;
        QObject::connect(button, &QPushButton::clicked, field,
                         [field, label] { field->setText(field->text() + label); });
        auto* shortcut = new QShortcut(QKeySequence(label), &window);
        QObject::connect(shortcut, &QShortcut::activated, button, [button] { button->click(); });
    }
    QuitAfterFirstPaint quitter;
    if (keys) {
        auto* clear = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
        QObject::connect(clear, &QShortcut::activated, field, [field] { field->clear(); });
    } else {
        window.installEventFilter(&quitter);
    }
    window.show();
    return QApplication::exec();
}
