#pragma once

// What each platform file of placement/ answers for window_manager.cpp: private to the
// folder, not part of what the windows call.

#include <QMargins>
#include <QtGlobal>
#include <functional>

class QByteArray;
class QWidget;

namespace zelvar::platform {

// The frame the window manager puts around `window`, as far as it is known now, in the
// window's logical pixels: zero where nothing frames it or the window manager has not said
// yet.
QMargins FrameMargins(QWidget& window);

// Calls `known` with the frame once the window manager says what it has put around
// `window`, which it does when it takes the shown window in; never waits for it. At most
// once, and only for a bounded time after the window is shown.
void WatchFrameMargins(QWidget& window, std::function<void(const QMargins&)> known);

// The platform's parts of KeepOutOfTaskBar: before the window is shown, and once its owner
// is gone.
void KeepOutOfTaskBar(QWidget& window, QWidget& owner);
void ShowInTaskBar(QWidget& window);

// The platform's parts of OfferAlwaysOnTop and AlwaysOnTopCommand: where the window manager's
// own menu has no such entry, the entry and its command.
void OfferAlwaysOnTop(QWidget& window);
bool AlwaysOnTopCommand(QWidget& window, const QByteArray& eventType, void* message,
                        qintptr* result);

}  // namespace zelvar::platform
