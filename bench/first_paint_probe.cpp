// Preloaded into a Qt program: once the first paint is done, prints the peak memory in kB and ends the process.
#include <QCoreApplication>
#include <QEvent>

#include <fstream>
#include <iostream>

namespace {

void reportAndExit()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    status >> word;
    std::cout << word << std::flush;
    std::_Exit(0);
}

class PaintWatch : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override
    {
        // Queued, so that it runs when the whole window has been painted and flushed.
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(this, reportAndExit, Qt::QueuedConnection);
        return false;
    }
};

void watchForPaint()
{
    qApp->installEventFilter(new PaintWatch(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForPaint)
