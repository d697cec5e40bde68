#include "ui/EventHooks.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace qinghe {

namespace {

class EventHook : public QObject {
public:
    EventHook(QWidget* widget, std::function<bool(QEvent*)> handle) : QObject(widget), handle_(std::move(handle))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override { return handle_(event); }

private:
    std::function<bool(QEvent*)> handle_;
};

} // namespace

void filterEvents(QWidget* widget, std::function<bool(QEvent*)> filter)
{
    new EventHook(widget, std::move(filter));
}

void onKeys(QWidget* widget, std::initializer_list<int> keys, std::function<void(int key)> action)
{
    filterEvents(widget, [wanted = std::vector<int>(keys), action = std::move(action)](QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (std::find(wanted.begin(), wanted.end(), key) == wanted.end())
            return false;
        action(key);
        return true;
    });
}

void onEnterKey(QWidget* widget, std::function<void()> action)
{
    onKeys(widget, {Qt::Key_Return, Qt::Key_Enter}, [action = std::move(action)](int) { action(); });
}

void onFocusIn(QWidget* widget, std::function<void()> action)
{
    filterEvents(widget, [action = std::move(action)](QEvent* event) {
        if (event->type() == QEvent::FocusIn)
            action();
        return false;
    });
}

} // namespace qinghe
