// SPDX-License-Identifier: MIT
// Dialog placement relative to the owner's client area, in twips.
#include "Module1.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// Places windows by two routes. PlaceDialog measures the owner's frame, turns the owner's corner,
// the dialog's size and the screen's far corner into twips, lets PlacedTopLeft add the offsets and
// clamp, and turns the result back into pixels for the move. PlaceBeside stays in pixels
// throughout and takes its corner from BesideTopLeft. PlacedTopLeft and BesideTopLeft touch no
// widget, so they work on plain numbers.
int ToTwips(double pixels, double perPixel) { return int(std::lround(pixels * perPixel)); }

}  // namespace

// The owner's own decorations stand in for the Windows metrics: the frame
// beside the client area, the caption above it and the menu bar.
FrameMetrics MeasureFrame(const QWidget *owner)
{
    const QRect outer = owner->frameGeometry();
    const QRect inner = owner->geometry();
    FrameMetrics m{};
    m.dlgFrameX = inner.left() - outer.left();
    m.dlgFrameY = m.dlgFrameX;
    // The top frame is taken to be as thick as the left one, and what remains above the client
    // area is the caption. A frame at (100, 100) around a client area at (108, 131) gives a frame
    // of 8 and a caption of 23.
    m.caption = std::max(0, inner.top() - outer.top() - m.dlgFrameY);
    m.border = 0;
    // The menu height stays 0 for an owner that is no main window. isHidden tells only of an
    // explicit hide, so the menu bar of an owner not yet shown still counts.
    if (auto *window = qobject_cast<const QMainWindow *>(owner))
        if (const QWidget *menu = window->menuWidget(); menu && !menu->isHidden())
            m.menu = menu->height();
    return m;
}

Twips TwipsOf(const QWidget *widget)
{
    const QScreen *screen = widget->screen();
    // A twip is 1/1440 inch, so 96 dots per inch give 15 twips a pixel.
    return {1440.0 / screen->logicalDotsPerInchX(), 1440.0 / screen->logicalDotsPerInchY()};
}

QPoint PlacedTopLeft(QPoint ownerTwips, QPoint designedTwips, QSize dialogTwips, QSize screenTwips,
                     const FrameMetrics &metrics, Twips twips, int flags)
{
    int dx = 0, dy = 0;
    if (flags & PlaceDlgFrame) {
        dx += metrics.dlgFrameX;
        dy += metrics.dlgFrameY;
    }
    // The border taken off here comes back with PlaceMenu, so it cancels when both flags are set.
    if (flags & PlaceCaption)
        dy += metrics.caption - metrics.border;
    if (flags & PlaceMenu)
        dy += metrics.menu + metrics.border;
    int left = ownerTwips.x() + ToTwips(dx, twips.perPixelX) + designedTwips.x();
    int top = ownerTwips.y() + ToTwips(dy, twips.perPixelY) + designedTwips.y();
    // Only the right and bottom edges hold the dialog back.
    return {std::min(left, screenTwips.width() - dialogTwips.width()),
            std::min(top, screenTwips.height() - dialogTwips.height())};
}

void PlaceDialog(QWidget *dialog, const QWidget *owner, int flags, QPoint designedTwips)
{
    const FrameMetrics metrics = MeasureFrame(owner);
    const Twips twips = TwipsOf(owner);
    // A dialog not shown yet has no frame of its own: it will get the owner's.
    QSize outer = dialog->frameGeometry().size();
    if (!dialog->isVisible())
        outer = dialog->size() + QSize(2 * metrics.dlgFrameX, 2 * metrics.dlgFrameY + metrics.caption);
    const QRect screen = owner->screen()->geometry();
    auto twipsOf = [&](QSize s) {
        return QSize(ToTwips(s.width(), twips.perPixelX), ToTwips(s.height(), twips.perPixelY));
    };
    const QPoint ownerAt = owner->frameGeometry().topLeft();
    // The screen is passed as its far corner, not its width: on a second screen starting at x 1920
    // and 1920 wide the limit is 3840, in the same coordinates as the owner's corner.
    const QPoint at =
        PlacedTopLeft({ToTwips(ownerAt.x(), twips.perPixelX), ToTwips(ownerAt.y(), twips.perPixelY)}, designedTwips,
                      twipsOf(outer), twipsOf(QSize(screen.right() + 1, screen.bottom() + 1)), metrics, twips, flags);
    dialog->move(int(std::lround(at.x() / twips.perPixelX)), int(std::lround(at.y() / twips.perPixelY)));
}

QPoint BesideTopLeft(const QRect &beside, QSize outer, const QRect &screen)
{
    const int right = screen.right() - beside.right();  // room beside the frame
    const int below = screen.bottom() - beside.bottom();
    // Below is chosen only if the right is too narrow and below either fits or has more room.
    const bool toRight = right >= outer.width() || (below < outer.height() && right >= below);
    QPoint at = toRight ? QPoint(beside.right() + 1, beside.top()) : QPoint(beside.left(), beside.bottom() + 1);
    // The inner max keeps the upper bound from falling under the lower one, which std::clamp
    // requires. A window wider than the screen then starts at the screen's left edge.
    at.setX(std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - outer.width())));
    at.setY(std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - outer.height())));
    return at;
}

void PlaceBeside(QWidget *window, const QWidget *beside)
{
    QSize outer = window->frameGeometry().size();
    if (!window->isVisible())
        outer = window->size() + beside->frameGeometry().size() - beside->size();
    window->move(BesideTopLeft(beside->frameGeometry(), outer, beside->screen()->availableGeometry()));
}
