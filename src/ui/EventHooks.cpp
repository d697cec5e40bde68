#include "ui/EventHooks.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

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

void onEnterKey(QWidget* widget, std::function<void()> action)
{
    filterEvents(widget, [action = std::move(action)](QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        action();
        return true;
    });
}

void onTypedCharacter(QWidget* widget, std::function<void(char)> action)
{
    new EventHook(widget, [action = std::move(action)](QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool shortcut = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
        if (!shortcut && text.size() == 1 && text[0].unicode() >= 0x20 && text[0].unicode() <= 0x7E)
            action(static_cast<char>(text[0].unicode()));
        return false;
    });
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
